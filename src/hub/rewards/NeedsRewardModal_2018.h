#pragma once

#include "hub/rewards/RewardPanelsModal.h"

namespace Quor::Tumbo {

/// The reward crate: its one button opens the crate, and then steps through the rewards of the star levels, each on
/// a panel of its own. With nothing to show it closes once the crate has burst.
class NeedsRewardModal_2018 : public RewardPanelsModal {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* backgroundFramingContainer MEMBER _backgroundFramingContainer REQUIRED)

public:
    static inline const QString OpenBoxTrigger = "open_box_clicked";

    bool BonusBoxOpened() const { return _bonusBoxOpened; }

protected:
    void Start() override;
    void HandleContinuePressed() override;

private:
    void HandleIntroEnded(const AnimatorStateInfo& info);
    void HandleBurstEnded(const AnimatorStateInfo& info);
    void HandlePanelOpenStarted(const AnimatorStateInfo& info);
    void HandlePanelOpenEnded(const AnimatorStateInfo& info);
    void HandlePanelCloseEnded(const AnimatorStateInfo& info);
    void ShowReward();

    QQuickItem* _backgroundFramingContainer = nullptr;
    bool _bonusBoxOpened = false;
};

} // namespace Quor::Tumbo
