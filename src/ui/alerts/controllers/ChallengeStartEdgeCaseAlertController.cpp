/*
 * Runs the checks before a challenge as one chain, in which the first that fails opens its alert
 * and the rest are skipped. The cube count comes first and always runs, while the others run only
 * if their bit was given to the constructor. Alerts open just above the base priority, either
 * through `Open` or through the helpers for cubes and hiccups, which raise it themselves.
 */
#include "ui/alerts/controllers/ChallengeStartEdgeCaseAlertController.h"

#include "engine/localization/Localization.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "ui/alerts/controllers/HasHiccupsAlertController.h"
#include "ui/alerts/controllers/NeedCubesAlertHelper.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {
namespace {

// This alert closes by itself after 10 seconds if the user does not tap the button first.
AlertModalData NotReadyAlert() {
    return {.LumEventAlertName = "tumbo_driving_off_charger_alert",
            .TitleLocKey = "challengeDetails.tumboIsStillWakingUpModal.title",
            .DescriptionLocKey = "challengeDetails.tumboIsStillWakingUpModal.description",
            .PrimaryButtonData = AlertModalButtonData::TextClose(),
            .Timeout_Sec = 10};
}

AlertModalData DizzyAlert() {
    return {.LumEventAlertName = "tumbo_dizzy_alert",
            .TitleLocKey = "challengeDetails.tumboDizzy.title",
            .DescriptionLocKey = "challengeDetails.tumboDizzy.description",
            .PrimaryButtonData = AlertModalButtonData::TextClose()};
}

AlertModalData NotOnTreadsAlert() {
    return {.LumEventAlertName = "tumbo_off_treads_alert",
            .TitleLocKey = "challengeDetails.tumboNotOnTreads.title",
            .DescriptionLocKey = "challengeDetails.tumboNotOnTreads.description",
            .PrimaryButtonData = AlertModalButtonData::TextClose()};
}

AlertModalData SystemVersionAlert(const QString& requiredVersion) {
    return {.LumEventAlertName = "os_not_supported",
            .TitleLocKey = "unlockable.OSNotSupported.Title",
            .DescriptionLocKey = "unlockable.OSNotSupported.Description",
            .PrimaryButtonData = AlertModalButtonData{"os_not_supported_okay_button", "button.okay"},
            .DescLocArgs = {requiredVersion}};
}

} // namespace

bool ChallengeStartEdgeCaseAlertController::ShowEdgeCaseAlertIfNeeded(const QString& titleLocKey, int cubesRequired,
                                                                      bool isOSSupported,
                                                                      const QString& requiredOSVersion) const {
    using enum ChallengeEdgeCases;
    const RobotPtr robot = CurrentRobot();
    // Without a robot the caller is told to stop although no alert opens.
    if (!robot)
        return true;

    // With 1 light cube and 3 required, 1 < 3 opens the cube alert, which asks for the 2 that are
    // missing. The later checks each test a bit first: a bitfield of 5 holds the charger (1) and
    // treads (4) checks, and since 5 | 2 is 7 and not 5, the dizzy check is skipped.
    if (const int cubes = int(robot->LightCubes().size()); cubes < cubesRequired)
        NeedCubesAlertHelper::OpenNeedCubesAlert(cubes, cubesRequired, Localization::Get(titleLocKey), _basePriority);
    else if (CheckEdgeCase(CheckForDriveOffCharger) && robot->CurrentBehaviorClass() == BehaviorClass::DriveOffCharger)
        Open(NotReadyAlert());
    else if (CheckEdgeCase(CheckForDizzy) && robot->CurrentBehaviorClass() == BehaviorClass::ReactToRobotShaken)
        Open(DizzyAlert());
    else if (CheckEdgeCase(CheckForOnTreads) && robot->TreadState() != OffTreadsState::OnTreads)
        Open(NotOnTreadsAlert());
    else if (CheckEdgeCase(CheckForHiccups) && robot->HasHiccups())
        HasHiccupsAlertController::Instance().OpenTumboHasHiccupsAlert(_basePriority);
    else if (CheckEdgeCase(CheckForOS) && !isOSSupported)
        Open(SystemVersionAlert(requiredOSVersion));
    else
        return false;
    // Reached by every branch that found a reason, also when the hiccups alert was already open
    // and no new one was needed.
    return true;
}

void ChallengeStartEdgeCaseAlertController::Open(const AlertModalData& alert) const {
    UIManager::OpenAlert(alert, ModalPriorityData::CreateSlightlyHigherData(_basePriority));
}

void ChallengeStartEdgeCaseAlertController::CleanUp() const {
    // The hiccups alert belongs to a shared controller, so this also closes one that an engine
    // report opened.
    HasHiccupsAlertController::Instance().CloseTumboHasHiccupsAlert();
}

} // namespace Quor::Tumbo
