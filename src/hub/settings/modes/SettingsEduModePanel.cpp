/*
 * Switches education mode and brings the robot into line with it. A confirmed tap only toggles the
 * device profile; ApplyState, which listens for the profile's change event and is also called once
 * from Awake, does the rest. It updates the panel, then either starts the preparation or takes the
 * robot out of SDK mode. The preparation is a chain of callbacks: put down a carried cube, turn
 * towards a face, get ready for programming. StopPreparing breaks that chain at whichever callback
 * is pending.
 */
#include "hub/settings/modes/SettingsEduModePanel.h"

#include "data/needs/NeedsStateManager.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/localization/Localization.h"
#include "hub/settings/SettingsModal.h"
#include "hub/settings/cubes/CubeSlots.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/pool/BlockPoolTracker.h"
#include "robot/world/LightCube.h"
#include "ui/alerts/AlertModalData.h"
#include "ui/buttons/TumboButton.h"
#include "ui/manager/UIManager.h"

#include <numbers>

namespace Quor::Tumbo {
namespace {

constexpr const char* kLumEventViewController = "settings_edu_mode_panel";

DeviceProfile& DeviceSettings() {
    return DataPersistenceManager::Instance().Data().DeviceSettings;
}

// Lowers only the needs that stand at 1 or more, and leaves the others alone. With Energy at 1 and
// Play at 0.8, Energy is set to 0.95 and Play keeps its value. Nothing is sent when there is no
// needs manager.
void LowerFullNeeds() {
    constexpr std::pair<NeedId, const char*> kSetters[] = {{NeedId::Energy, EngineLink::kDebugSetEnergyLevelKey},
                                                           {NeedId::Play, EngineLink::kDebugSetPlayLevelKey},
                                                           {NeedId::Repair, EngineLink::kDebugSetRepairLevelKey}};
    const NeedsStateManager* needs = NeedsStateManager::Instance();
    for (const auto& [need, setter] : kSetters) {
        if (needs && needs->PeekLatestEngineValue(need).Value >= 1)
            EngineLink::Instance().RunDebugConsoleFuncMessage(setter, "0.95");
    }
}

} // namespace

void SettingsEduModePanel::Awake() {
    // Both buttons lead to the same confirmation, since only one of them is visible at a time and
    // the action is a toggle either way.
    for (TumboButton* button : {_eduModeButtonEnabled, _eduModeButtonDisabled})
        button->Initialize({this, &SettingsEduModePanel::OpenConfirmation}, "toggle_edu_mode_button",
                           kLumEventViewController);
    DeviceProfile::OnEduModeActivatedChanged += {this, &SettingsEduModePanel::ApplyState};
    // The event reports only later changes, so the present state has to be applied by hand.
    ApplyState(DeviceSettings().EduModeActivated());
}

void SettingsEduModePanel::OnDestroy() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Comes before the SDKActivated test, so that pending steps are dropped whichever way it goes.
    StopPreparing(*robot);
    if (!DeviceSettings().SDKActivated) {
        robot->ExitSDKMode(false, _isEduModeOn);
        robot->SetEnableFreeplayLightStates(true);
    }
}

void SettingsEduModePanel::OpenConfirmation() {
    // Changes the profile and not the panel, whose _isEduModeOn is written in ApplyState alone.
    const Callback<void()> toggle{this, [] { DeviceSettings().ToggleEduMode(); }};
    UIManager::OpenAlert({.LumEventAlertName = "confirm_toggle_edu_mode_alert",
                          .TitleLocKey = _isEduModeOn ? "settings.eduModePanel.toggleMessage.disable"
                                                      : "settings.eduModePanel.toggleMessage.enable",
                          .PrimaryButtonData = AlertModalButtonData{"confirm_edu_toggle_button", "button.yes", toggle},
                          .SecondaryButtonData = AlertModalButtonData{"cancel_edu_toggle_button", "button.no"}},
                         SettingsModal::SettingsSubModalPriorityData(), {}, {.overrideCloseOnTouchOutside = true});
}

void SettingsEduModePanel::ApplyState(bool isEduModeOn) {
    _isEduModeOn = isEduModeOn;
    const bool keepsSameCubes = DataPersistenceManager::Instance().Profile().IsManualBlockPoolEnabled;
    // The pool is touched only when the mode is on. Automatic choice of cubes is then the opposite
    // of the manual setting: with IsManualBlockPoolEnabled true, it is switched off.
    if (BlockPoolTracker* pool = CurrentCubePool(); pool && isEduModeOn)
        pool->EnableAutoBlockPool(!keepsSameCubes);
    // Done before the robot is looked up, so that the title and buttons are right even with no
    // robot connected.
    ShowState();

    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Cancels what an earlier call may have left pending, so that applying the same state twice
    // does not run the steps twice.
    StopPreparing(*robot);
    if (isEduModeOn)
        PrepareRobot(*robot);
    else
        robot->ExitSDKMode(false, false);
    robot->SetEnableFreeplayLightStates(!isEduModeOn);

    // With the manual setting on, the cubes the robot has now are saved to it, whether the mode is
    // going on or off.
    if (keepsSameCubes) {
        for (const auto& [id, cube] : robot->LightCubes())
            robot->SaveCubeIDDataToRobot(cube->ObjectType(), cube->FactoryID());
    }
}

void SettingsEduModePanel::ShowState() {
    const QString state = _isEduModeOn ? Localization::Get("settings.on") : Localization::Get("settings.off");
    _titleText->SetText(Localization::GetWithArgs("settings.eduModePanel.title", {state}));
    _eduModeButtonEnabled->setVisible(_isEduModeOn);
    _eduModeButtonDisabled->setVisible(!_isEduModeOn);
}

// With a cube in hand, the turn waits for the callback that follows putting it down; otherwise it
// starts straight away.
void SettingsEduModePanel::PrepareRobot(IRobot& robot) {
    if (robot.Status(RobotStatusFlag::IS_CARRYING_BLOCK))
        robot.PlaceObjectOnGroundHere({this, &SettingsEduModePanel::TurnTowardsFace});
    else
        TurnTowardsFace();
}

void SettingsEduModePanel::TurnTowardsFace() {
    // The robot is looked up again in each step, because it may have gone while the step before
    // was running.
    if (const RobotPtr robot = CurrentRobot()) {
        robot->TurnTowardsLastFacePose(std::numbers::pi_v<float>, false, AnimationTrigger::Count,
                                       AnimationTrigger::Count, {this, &SettingsEduModePanel::GetReadyForProgramming});
    }
}

void SettingsEduModePanel::GetReadyForProgramming() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    LowerFullNeeds();
    robot->SendAnimationTrigger(AnimationTrigger::BlockyardGetInPos);
    robot->CancelAllCallbacks();
    robot->CancelAction();
    // This panel passes false here and to ExitSDKMode, where SDKModal passes true to both.
    robot->EnterSDKMode(false);
}

// A turn that ends after the mode has gone off, or the panel away, must not put the robot on hold.
void SettingsEduModePanel::StopPreparing(IRobot& robot) {
    // The callbacks are matched by object and method, so they must be the same pairs that were
    // handed to the robot. A further step in the chain would need its own line here. If the mode
    // goes off while a cube is being put down, the first line keeps the turn from starting.
    robot.CancelCallback({this, &SettingsEduModePanel::TurnTowardsFace});
    robot.CancelCallback({this, &SettingsEduModePanel::GetReadyForProgramming});
}

} // namespace Quor::Tumbo
