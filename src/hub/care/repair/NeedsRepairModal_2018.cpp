/*
 * Runs a repair without PRE_SCAN: OPENING leads straight to SCAN, and a tune-up returns there
 * while damage remains. Besides these steps, a change of the needs level recounts the broken parts
 * and can force a new SCAN from outside NextModalState.
 */
#include "hub/care/repair/NeedsRepairModal_2018.h"

#include "data/needs/NeedsStateManager.h"
#include "hub/care/repair/RepairParts.h"

namespace Quor::Tumbo {

using enum RepairModalBase::RepairModalState;

void NeedsRepairModal_2018::InitializeRepairModal(NeedsMetersWidget* needsMetersWidget) {
    KeepCloseButtonClearOfNotch();
    NeedsStateManager::Instance()->OnNeedsLevelChanged += {this, &NeedsRepairModal_2018::HandleOnNeedsLevelChanged};
    StartRepairing(needsMetersWidget, SCAN);
}

std::optional<RepairModalBase::RepairModalState> NeedsRepairModal_2018::NextModalState() const {
    const RepairModalState state = ModalState();
    if (state == OPENING && _openingTweenComplete)
        return SCAN;
    // Tested before the repair request, so a finished scan that finds nothing broken wins when
    // both hold.
    if (state == SCAN && IsScanOver() && !_parts->RepairNeeded())
        return REPAIRED;
    if (state == SCAN && _repairRequested)
        return TUNE_UP;
    if (state == TUNE_UP && IsTuneUpOver())
        return _parts->RepairNeeded() ? SCAN : REPAIRED;
    if (state == REPAIRED && IsDisplayOutdated())
        return SCAN;
    return std::nullopt;
}

int NeedsRepairModal_2018::AnimatorValue(RepairModalState state) const {
    return state > PRE_SCAN ? int(state) - 1 : 0; // its animator has no pane before the scan
}

void NeedsRepairModal_2018::EnterModalState() {
    RepairModalBase::EnterModalState();
    if (ModalState() == SCAN)
        _numberOfBrokenParts = _numberOfBrokenPartsDisplayed;
}

void NeedsRepairModal_2018::ExitModalState() {
    RepairModalBase::ExitModalState();
    // Done on leaving any state, so that a pause of the meter doesn't outlast the state it was
    // made in.
    SetRepairMeterPaused(false);
}

void NeedsRepairModal_2018::HandleOnNeedsLevelChanged() {
    // A running tune-up is not interrupted; when it ends, NextModalState asks whether repair is
    // still needed.
    if (ModalState() == TUNE_UP)
        return;
    _numberOfBrokenParts = _parts->RefreshAllPartElements();
    if (IsDisplayOutdated())
        ChangeModalState(SCAN);
}

} // namespace Quor::Tumbo
