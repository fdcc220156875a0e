/*
 * Chooses the order of states for a repair in which PRE_SCAN comes before every SCAN. A scan leads
 * to TUNE_UP on request or to REPAIRED when nothing is broken, and a tune-up that leaves damage
 * goes back to PRE_SCAN. NextModalState only names the next state; the scan button belongs to
 * PRE_SCAN and is handled on entering and leaving it.
 */
#include "hub/care/repair/NeedsRepairModal.h"

#include "data/onboarding/OnboardingProgress.h"
#include "hub/care/repair/RepairParts.h"
#include "hub/world/HubTutorial.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

using enum RepairModalBase::RepairModalState;

namespace {

bool IsTutorialRepair() {
    return OnboardingProgress::Instance().IsOnboardingRequired(OnboardingPhases::NurtureIntro);
}

} // namespace

void NeedsRepairModal::InitializeRepairModal() {
    // The tap only sets a flag, which NextModalState reads. The button stays inactive until
    // PRE_SCAN is entered.
    _scanButton->Initialize({this, [this] { _scanRequested = true; }}, "scan_button", LumEventDialogName());
    _scanButton->SetInteractable(false);
    StartRepairing(CreateMeters(NeedId::Repair), PRE_SCAN);
    if (_optionalCloseDialogTumboButton && IsTutorialRepair())
        _optionalCloseDialogTumboButton->setVisible(false);
}

std::optional<RepairModalBase::RepairModalState> NeedsRepairModal::NextModalState() const {
    const RepairModalState state = ModalState();
    if (state == OPENING && _openingTweenComplete)
        return PRE_SCAN;
    // Once the flag is set, only the minimum time holds up later visits to this state.
    if (state == PRE_SCAN && _timeInModalState_sec > _preScanMinTime_sec && _scanRequested)
        return SCAN;
    // Tested ahead of the scan's results, so a request is honoured even while the scan is still
    // running.
    if (state == SCAN && _repairRequested)
        return TUNE_UP;
    // Comes before the outdated check: with nothing left to repair, the modal finishes instead of
    // scanning again.
    if (state == SCAN && IsScanOver() && !_parts->RepairNeeded())
        return REPAIRED;
    if (state == SCAN && IsScanOver() && IsDisplayOutdated())
        return PRE_SCAN;
    if (state == TUNE_UP && IsTuneUpOver())
        return _parts->RepairNeeded() ? PRE_SCAN : REPAIRED;
    if (state == REPAIRED && IsDisplayOutdated())
        return PRE_SCAN;
    return std::nullopt;
}

void NeedsRepairModal::EnterModalState() {
    RepairModalBase::EnterModalState();
    if (ModalState() != PRE_SCAN)
        return;
    _parts->HideButtons();
    if (!_scanRequested) {
        _scanButton->setVisible(true);
        _scanButton->SetInteractable(true);
    }
}

void NeedsRepairModal::ExitModalState() {
    RepairModalBase::ExitModalState();
    if (ModalState() == PRE_SCAN)
        _scanButton->setVisible(false);
}

void NeedsRepairModal::OnApplicationPause(bool isPaused) {
    if (HubTutorial* tutorial = HubTutorial::Instance(); tutorial && IsTutorialRepair())
        tutorial->RestartPhaseAtStage(1);
    RepairModalBase::OnApplicationPause(isPaused);
}

} // namespace Quor::Tumbo
