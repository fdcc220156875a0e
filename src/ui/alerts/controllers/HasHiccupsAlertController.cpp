/*
 * Keeps one hiccups alert in step with the robot. It opens at a caller's request or on an engine
 * report, and closes when a report says the hiccups are over, when the robot disconnects or when a
 * caller asks. These paths share the pointer to the open modal and its priority.
 */
#include "ui/alerts/controllers/HasHiccupsAlertController.h"

#include "engine/link/EngineLink.h"
#include "messages/reports/ConnectionReports.h"
#include "messages/reports/RobotEventReports.h"
#include "platform/core/Runtime.h"
#include "ui/alerts/AlertModal.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

using ExternalInterface::RobotDisconnected;
using ExternalInterface::RobotHiccupsChanged;

HasHiccupsAlertController& HasHiccupsAlertController::Instance() {
    return Runtime::Service<HasHiccupsAlertController>();
}

HasHiccupsAlertController::HasHiccupsAlertController() {
    // The callbacks are added only here, so the engine link has to exist when the instance is
    // first used.
    if (EngineLink* link = EngineLink::Find()) {
        link->AddCallback<RobotHiccupsChanged>({this, &HasHiccupsAlertController::HandleRobotHiccupsChanged});
        // The hiccups went with the robot, and no report will say that they are over.
        link->AddCallback<RobotDisconnected>({this, &HasHiccupsAlertController::CloseTumboHasHiccupsAlert});
    }
}

void HasHiccupsAlertController::OpenTumboHasHiccupsAlert(const ModalPriorityData& basePriority,
                                                         const std::optional<AlertModalData>& replacement) {
    if (_hiccupAlertModal)
        return;
    const AlertModalData standard{.LumEventAlertName = "tumbo_has_hiccups_alert",
                                  .TitleLocKey = "challengeDetails.tumboHasHiccups.title",
                                  .DescriptionLocKey = "challengeDetails.tumboHasHiccups.description",
                                  .PrimaryButtonData = AlertModalButtonData::TextClose()};
    _currentPriorityData = ModalPriorityData::CreateSlightlyHigherData(basePriority);
    // A replacement is used whole and is not merged with the standard data. The pointer is set
    // only once the modal has been created.
    UIManager::OpenAlert(replacement.value_or(standard), _currentPriorityData,
                         {this, [this](AlertModal* alert) { _hiccupAlertModal = alert; }});
}

void HasHiccupsAlertController::CloseTumboHasHiccupsAlert() {
    if (!_hiccupAlertModal)
        return;
    UIManager::CloseModal(_hiccupAlertModal);
    // Cleared at once, so that a new alert can open without waiting for the old modal to be
    // deleted.
    _hiccupAlertModal = nullptr;
    _currentPriorityData = {};
}

void HasHiccupsAlertController::HandleRobotHiccupsChanged(const RobotHiccupsChanged& message) {
    // After a close the stored priority is the default one, so an alert from a report then opens
    // just above that.
    if (message.hasHiccups())
        OpenTumboHasHiccupsAlert(_currentPriorityData);
    else
        CloseTumboHasHiccupsAlert();
}

} // namespace Quor::Tumbo
