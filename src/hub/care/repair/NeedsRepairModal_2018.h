#pragma once

#include "hub/care/repair/RepairModalBase.h"

namespace Quor::Tumbo {

/// The hub's repair modal. It scans by itself, again whenever the damage changes, and leaves the hub's meters in view.
class NeedsRepairModal_2018 : public RepairModalBase {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Once, right after it has been created.
    void InitializeRepairModal(NeedsMetersWidget* needsMetersWidget);

protected:
    std::optional<RepairModalState> NextModalState() const override;
    int AnimatorValue(RepairModalState state) const override;
    void EnterModalState() override;
    void ExitModalState() override;

private:
    void HandleOnNeedsLevelChanged();
};

} // namespace Quor::Tumbo
