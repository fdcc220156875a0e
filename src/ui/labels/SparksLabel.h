#pragma once

#include "ui/labels/InventoryLabel.h"

namespace Quor::Tumbo {

namespace ExternalInterface {
class FreeplaySparksAwarded;
}

/// The sparks counter. While a reward crate waits to be opened it does not give the crate's sparks away, and grows only
/// by those of free play. `SparksCounter` is its usual look.
class SparksLabel : public InventoryLabel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString sparkItemId MEMBER _itemId)

public:
    SparksLabel();

    bool BlockInventoryRefresh() const;
    /// Also saves it as the count that the player last saw.
    void SetCountText(int newCount) override;
    void HandleItemValueChanged(const QString& itemId, int delta, int newCount) override;
    void AddFreeplaySparks(const ExternalInterface::FreeplaySparksAwarded& message);

    /// For the reward crate to raise when it has shown its sparks: every counter then catches up.
    static inline Event<> CrateSparksRewardDisplayed;

protected:
    void ShowFirstCount() override;
    const char* MissingAnimatorSource() const override { return "SparksLabel.HandleItemValueChanged.NoAnimator"; }
    void Start() override;
};

} // namespace Quor::Tumbo
