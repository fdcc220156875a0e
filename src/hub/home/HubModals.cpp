/*
 * Opens the hub's modals and keeps the hub's meters in step with the care ones. Repair and energy
 * both have to pass MayStartCare, highlight their own meter once the modal exists, and share
 * HandleCareModalClosed, which puts the hub back in order. Settings and help open without that
 * check.
 */
#include "hub/home/HubModals.h"

#include "data/onboarding/OnboardingProgress.h"
#include "hub/care/NeedsMetersWidget.h"
#include "hub/care/feeding/NeedsEnergyModal.h"
#include "hub/care/repair/NeedsRepairModal_2018.h"
#include "hub/home/NeedsHubView_2018.h"
#include "hub/settings/SettingsModal.h"
#include "hub/world/NeedsHub_2018.h"
#include "ui/alerts/controllers/HasHiccupsAlertController.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

using MeterId = NeedsMetersWidget::NeedsMeterId;

void StopScriptedTrick() {
    if (NeedsHub_2018* hub = NeedsHub_2018::Instance())
        hub->StopScriptedTrick();
}

} // namespace

// More than a question: its last operand may show an alert, and care then doesn't start. That
// operand stands last so that no alert is asked for when the widget is missing, the view is closed
// or EduMode is on.
bool HubModals::MayStartCare() const {
    return _view.MetersWidget() && !_view.IsClosed() && !OnboardingProgress::Instance().EduMode() &&
           !NeedsHubView_2018::kEdgeCaseAlerts.ShowEdgeCaseAlertIfNeeded({}, 0, true, {});
}

void HubModals::OpenRepairModal() {
    // The meters are changed only in this callback, so a refused opening leaves them as they were.
    const auto created = [this](NeedsRepairModal_2018* modal) {
        _view.MetersWidget()->HighlightSpecificMeter(MeterId::TUNE_UP);
        _view.MetersWidget()->RepairButton()->SetAlpha(0); // it would be in full view, and out of reach
        modal->InitializeRepairModal(_view.MetersWidget());
        modal->DialogClosed += {this, &HubModals::HandleCareModalClosed};
    };
    if (MayStartCare())
        UIManager::OpenModal<NeedsRepairModal_2018>(_needsRepairModalPrefab, {}, {this, created});
}

void HubModals::OpenEnergyModal() {
    const auto created = [this](NeedsEnergyModal* modal) {
        _view.MetersWidget()->HighlightSpecificMeter(MeterId::FEED);
        modal->InitializeEnergyModal();
        // Overfeeding is reported while the modal may still be open, so it has a handler apart
        // from the closing.
        modal->TumboOverfed += {this, &HubModals::HandleTumboOverfed};
        modal->DialogClosed += {this, &HubModals::HandleCareModalClosed};
    };
    if (MayStartCare())
        UIManager::OpenModal<NeedsEnergyModal>(_needsEnergyModalPrefab, {}, {this, created});
}

void HubModals::HandleCareModalClosed() {
    // A modal can outlast the view, whose widgets are used below. A view that is closed but not
    // destroyed still gets its meters back.
    if (_view.IsDestroyed())
        return;
    // Brings the meters up to date with what the care has changed before the highlight goes.
    _view.MetersWidget()->ForceUpdateNeedsValues();
    _view.MetersWidget()->HighlightSpecificMeter(MeterId::NONE);
    // Undoes what OpenRepairModal did. The handler is shared, so this also runs after the energy
    // modal, which leaves the button alone.
    _view.MetersWidget()->RepairButton()->SetAlpha(1);
    _view.PopLatestBracketAndUpdateButtons();
    StopScriptedTrick();
}

void HubModals::HandleTumboOverfed() {
    if (_view.IsClosed())
        return; // the alert would lie over whatever comes next
    const AlertModalData alert{.LumEventAlertName = "tumbo_overfed_hiccups_alert",
                               .TitleLocKey = "needs.FeedingOverfedHiccups.Title",
                               .DescriptionLocKey = "needs.FeedingOverfedHiccups.Description",
                               .PrimaryButtonData = AlertModalButtonData::TextClose()};
    HasHiccupsAlertController::Instance().OpenTumboHasHiccupsAlert({}, alert);
}

void HubModals::OpenSettingsModal() {
    // EduMode keeps the care modals shut, so HandleCareModalClosed doesn't come to end a trick
    // there. Outside it, opening the settings leaves the trick running.
    if (OnboardingProgress::Instance().EduMode())
        StopScriptedTrick();
    UIManager::OpenModal<SettingsModal>(_settingsModalPrefab.LoadNow(), {},
                                        {this, [this](SettingsModal* modal) { modal->Initialize(&_view); }});
}

void HubModals::OpenHelpTipsModal() {
    UIManager::OpenModal(_helpTipsModalPrefab);
}

} // namespace Quor::Tumbo
