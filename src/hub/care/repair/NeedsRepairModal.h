#pragma once

#include "hub/care/repair/RepairModalBase.h"

namespace Quor::Tumbo {

/// The older repair modal. It has meters of its own, and the player starts its first scan with a button.
class NeedsRepairModal : public RepairModalBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* scanButton MEMBER _scanButton REQUIRED)
    Q_PROPERTY(float preScanMinTime_sec MEMBER _preScanMinTime_sec)

public:
    /// Once, right after it has been created.
    void InitializeRepairModal();

protected:
    std::optional<RepairModalState> NextModalState() const override;
    int AnimatorValue(RepairModalState state) const override { return int(state); }
    void EnterModalState() override;
    void ExitModalState() override;
    void OnApplicationPause(bool isPaused) override;

private:
    TumboButton* _scanButton = nullptr;
    float _preScanMinTime_sec = 0.25f;
    /// It stays set, so that later scans follow by themselves.
    bool _scanRequested = false;
};

} // namespace Quor::Tumbo
