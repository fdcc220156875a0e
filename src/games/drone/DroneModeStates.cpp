/*
 * Runs the game's two states: a safe-play slide, during which the driving screen is prepared, and
 * then the driving itself. The driving state shows its panel at once but connects the controls
 * only when the get-in animation ends. From then on Update sends the targets to the robot, or lets
 * the sliders follow the robot while an action runs. Pausing and action buttons switch the panel
 * and the tilt off and on together. Robot callbacks are tied to the state's life, and Exit gives
 * back the locks and modes the state took.
 */
#include "games/drone/DroneModeStates.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/console/DevFlags.h"
#include "engine/localization/Localization.h"
#include "games/drone/DroneModeControlsSlide.h"
#include "games/drone/DroneModeGame.h"
#include "games/drone/DroneModeTransitionAnimator.h"
#include "games/framework/IGameScreen.h"
#include "games/framework/StateMachine.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/widgets/ChallengeTitleWidget.h"
#include "messages/actions/ObjectActions.h"
#include "messages/actions/RobotActionUnion.h"
#include "messages/actions/WaitingActions.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Timers.h"
#include "robot/IRobot.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"
#include "robot/faces/Face.h"
#include "robot/faces/PetFace.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {
namespace {

using namespace ExternalInterface;
namespace Locks = ReactionaryBehaviorEnableGroups;

/// How fast the robot turns to the face whose name it says.
constexpr float kSayNameTurnSpeed_radPerSec = 4.3f;
constexpr float kSayNameTurnAccel_radPerSec2 = 10;
constexpr const char* kSlideName = "drone_mode_view_slide";
/// A few frames after the safe-play slide has come, rather than in its own frame, the driving screen is built while the
/// child reads it.
constexpr double kPrepareDriveSlideSeconds = 0.05;

} // namespace

// The safe-play slide.

void DroneModeShowInstructionsState::Enter() {
    State::Enter();
    if (IGameScreen* screen = Screen())
        screen->ShowContinueButtonOffset({Life(), [this] { HandleContinueButtonClicked(); }}, "#button.continue", {},
                                         QColor(0, 0, 0, 0), "drone_mode_instructions_continue_button");
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetLiftHeight(0, {}, QueueActionPosition::NOW);
        // Pushed under a lock name that Exit uses to remove it again, so the idle animation does
        // not last into driving.
        robot->PushIdleAnimation(AnimationTrigger::DroneModeIdle, idleAnimLock);
    }
    // The cast is not checked at run time: this state may only run inside a DroneModeGame.
    auto* game = static_cast<DroneModeGame*>(Game());
    if (IGameScreen* screen = Screen())
        screen->ShowWideAnimationSlide("droneMode.safePlay.description", "drone_mode_safe_play",
                                       game->DroneModeHowToPlaySlidePrefab(), {});
    if (SharedMinigameView* view = game->SharedMinigameView()) {
        if (ChallengeTitleWidget* title = view->TitleWidget())
            title->SetSubtitleText(Localization::Get("droneMode.safePlay.title"));
    }
    // Tied to the state's life, so nothing is prepared if the player continues before the delay is
    // over. The driving state later shows the same prefab.
    Timers::After(kPrepareDriveSlideSeconds,
                  {Life(), [game] {
                       // Looked up again when the timer fires, instead of keeping the pointer from
                       // Enter, as the view may have gone in between.
                       if (SharedMinigameView* view = game->SharedMinigameView())
                           view->PrepareFullScreenGameStateSlide(game->DroneModeViewPrefab());
                   }});
}

void DroneModeShowInstructionsState::HandleContinueButtonClicked() {
    Machine()->SetNextState(std::make_shared<DroneModeDriveTumboState>());
}

void DroneModeShowInstructionsState::Exit() {
    State::Exit();
    if (const RobotPtr robot = CurrentRobot())
        robot->RemoveIdleAnimation(idleAnimLock);
}

// Driving: the state's life.

DroneModeDriveTumboState::DroneModeDriveTumboState() = default;
DroneModeDriveTumboState::~DroneModeDriveTumboState() = default;

void DroneModeDriveTumboState::Enter() {
    State::Enter();
    // Lets the player hold the speed control with one finger and move a slider with another. Exit
    // switches it off again.
    Phone::Instance().Requests().multiTouch = true;
    _lastMessageSentTimestamp = Time::PreciseNow();
    _droneModeGame = static_cast<DroneModeGame*>(Game());
    // Subscribing here does not start any steering: readings arrive only once EnableInput has
    // started the game's tilt routine.
    _droneModeGame->OnTurnDirectionChanged += {Life(), [this](float turn) { HandleTurnDirectionChanged(turn); }};

    const RobotPtr robot = CurrentRobot();
    // One value goes to the target, the robot and the lift slider, so all three agree at the
    // start.
    _targetLiftFactor = _droneModeGame->DroneModeConfigData().StartingLiftHeight();
    if (robot)
        robot->SetLiftHeight(_targetLiftFactor, {}, QueueActionPosition::NOW);

    SharedMinigameView* view = _droneModeGame->SharedMinigameView();
    if (view) {
        QQuickItem* slide = view->ShowFullScreenGameStateSlide(_droneModeGame->DroneModeViewPrefab(), kSlideName);
        view->HideTitleWidget();
        // The panel stays null when there is no slide or the slide has no such child. The steps
        // below test for that, and the state then runs without a panel.
        _droneModeControlsSlide = slide ? FindInChildren<DroneModeControlsSlide>(slide) : nullptr;
    }
    if (_droneModeControlsSlide) {
        _droneModeControlsSlide->InitializeCameraFeed(robot);
        _droneModeControlsSlide->InitializeLiftSlider(_targetLiftFactor);
        // The robot reports radians and the slider works in degrees: 0.5 rad is shown as about
        // 28.6. Without a robot the slider starts at 0.
        _droneModeControlsSlide->InitializeHeadSlider(robot ? robot->HeadAngle() * Math::kRadToDegNearest : 0);
        CreateActionButtons();
    }
    if (view) {
        view->HideMiddleBackground();
        view->HideQuitButton();
        // The view's own quit button is hidden above, so the panel's confirmed quit is handed to
        // the view. This handler is bound to the view and not to the state's life.
        if (_droneModeControlsSlide)
            _droneModeControlsSlide->OnQuitConfirmed += {view, &SharedMinigameView::HandleQuitConfirmed};
    }
    // The seen flag is written when the player pages past the last slide, so a player who leaves
    // before that gets the tutorial again on the next visit. Demo mode does not open it.
    if (_droneModeControlsSlide && !DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen &&
        !DevFlags::Instance().DemoMode())
        _droneModeControlsSlide->OpenHowToPlayModal(false, true);
    // The end of this animation, successful or not, continues the setup in SetUpRobotAnimations.
    // Without a robot nothing is sent and that step does not come, so the animator stays null.
    if (robot)
        robot->SendAnimationTrigger(AnimationTrigger::DroneModeGetIn,
                                    {Life(), [this](bool succeeded) { SetUpRobotAnimations(succeeded); }},
                                    QueueActionPosition::NOW, true, false, false, false, 1);
    // The controls stay off during the get-in animation; SetUpRobotAnimations switches them on.
    DisableInput();
}

// The caller must have found the panel, which is dereferenced here without a test. The last
// argument gives the situation a button belongs to: lifting and rolling go with an empty lift,
// dropping and stacking with a cube in it, and the other two with a face or a pet in sight.
void DroneModeDriveTumboState::CreateActionButtons() {
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    DroneModeControlsSlide& panel = *_droneModeControlsSlide;
    using enum ActionContextType;
    // Wraps a member function in a callback tied to the state's life, so a press that arrives
    // after Exit does not reach the state.
    const auto handler = [this](void (DroneModeDriveTumboState::*handle)()) {
        return Callback<void()>{Life(), [this, handle] { (this->*handle)(); }};
    };
    panel.CreateActionButton(config.LiftCubeButtonData(), handler(&DroneModeDriveTumboState::HandleLiftCubeClicked),
                             true, false, "lift_cube_button", CubeNotInLift);
    panel.CreateActionButton(config.RollCubeButtonData(), handler(&DroneModeDriveTumboState::HandleRollCubeClicked),
                             true, false, "roll_cube_button", CubeNotInLift);
    panel.CreateActionButton(config.DropCubeButtonData(), handler(&DroneModeDriveTumboState::HandleDropCubeClicked),
                             false, false, "drop_cube_button", CubeInLift);
    panel.CreateActionButton(config.StackCubeButtonData(), handler(&DroneModeDriveTumboState::HandleStackCubeClicked),
                             true, false, "stack_cube_button", CubeInLift);
    panel.CreateActionButton(config.SayNameButtonData(), handler(&DroneModeDriveTumboState::HandleSayNameClicked),
                             false, true, "say_name_button", FaceSeen);
    panel.CreateActionButton(config.ReactToPetButtonData(), handler(&DroneModeDriveTumboState::HandleReactToPetClicked),
                             false, false, "react_to_pet_button", PetSeen);
}

void DroneModeDriveTumboState::SetUpRobotAnimations(bool /*succeeded*/) {
    // Driving is set up even when the get-in animation failed.
    const RobotPtr robot = CurrentRobot();
    // From here on Update finds an animator and starts sending drive messages.
    _robotAnimator = std::make_unique<DroneModeTransitionAnimator>(robot);
    _robotAnimator->OnTurboTransitionAnimationStarted += {Life(), [this] { HandleTurboTransitionStarted(); }};
    _robotAnimator->OnTurboTransitionAnimationFinished += {Life(), [this] { HandleTurboTransitionFinished(); }};
    if (_droneModeControlsSlide) {
        DroneModeControlsSlide& panel = *_droneModeControlsSlide;
        // The panel's events are connected here and not in Enter, so slider changes made while the
        // get-in animation plays do not become targets.
        panel.OnDriveSpeedSegmentChanged += {Life(), [this](SpeedSliderSegment before, SpeedSliderSegment after) {
                                                 HandleDriveSpeedFamilyChanged(before, after);
                                             }};
        panel.OnDriveSpeedSegmentValueChanged +=
            {Life(), [this](SpeedSliderSegment segment, float value) { HandleDriveSpeedValueChanged(segment, value); }};
        panel.OnHeadSliderValueChanged += {Life(), [this](float degrees) { HandleHeadSliderValueChanged(degrees); }};
        panel.OnLiftSliderValueChanged += {Life(), [this](float factor) { HandleLiftSliderValueChanged(factor); }};
    }
    // Comes after the subscriptions, so the first movement of a control already has its handler.
    EnableInput();
    if (robot) {
        robot->EnableDroneMode(true);
        robot->SetEnableFreeplayLightStates(true, -1);
        // Held under an id of its own, which Exit uses to remove exactly this lock.
        robot->DisableReactionsWithLock(Locks::kDroneModeDriveId, Locks::kDroneModeDriveTriggers);
    }
}

void DroneModeDriveTumboState::Update() {
    // While an action runs, or before the get-in animation has ended, the robot moves by itself.
    // The sliders then follow its head and lift, and no drive message gets in the way.
    if (_isPerformingAction || !_robotAnimator) {
        SetSlidersToCurrentPosition();
        return;
    }
    SendDriveRobotMessages();
    // During the turbo transition the head slider shows the robot's real angle. The lift slider is
    // left to the player.
    if (_isPlayingTurboTransitionAnimation)
        SetHeadSliderToCurrentPosition();
    // Hidden texts are not worth their formatting in every frame; they catch up in the frame that shows them.
    if (_droneModeControlsSlide && _droneModeControlsSlide->ShowsDebugInformation()) {
        _droneModeControlsSlide->SetTiltText(TiltDrivingDebugText + HeadDrivingDebugText);
        _droneModeControlsSlide->SetDebugText(_robotAnimator->ToString());
    }
}

void DroneModeDriveTumboState::PausedUpdate() {
    SetSlidersToCurrentPosition();
}

void DroneModeDriveTumboState::SetSlidersToCurrentPosition() {
    const RobotPtr robot = CurrentRobot();
    if (!robot || !_droneModeControlsSlide)
        return;
    // The head is passed in degrees, the lift as the factor the robot reports.
    _droneModeControlsSlide->SetHeadSliderValue(robot->HeadAngle() * Math::kRadToDegNearest);
    _droneModeControlsSlide->SetLiftSliderValue(robot->LiftHeightFactor());
}

void DroneModeDriveTumboState::SetHeadSliderToCurrentPosition() {
    const RobotPtr robot = CurrentRobot();
    if (robot && _droneModeControlsSlide)
        _droneModeControlsSlide->SetHeadSliderValue(robot->HeadAngle() * Math::kRadToDegNearest);
}

void DroneModeDriveTumboState::Pause(PauseReason /*reason*/, ReactionTrigger reactionaryBehavior) {
    // Only the charger case stops the wheels and holds back the idle animation here; every pause
    // switches the input off.
    if (reactionaryBehavior == ReactionTrigger::PlacedOnCharger) {
        if (const RobotPtr robot = CurrentRobot())
            robot->DriveWheels(0, 0);
        if (_robotAnimator)
            _robotAnimator->AllowIdleAnimation(false);
    }
    DisableInput();
}

void DroneModeDriveTumboState::Resume(PauseReason /*reason*/, ReactionTrigger reactionaryBehavior) {
    // The sliders are moved to where the robot is before the input returns, so the player takes
    // over from the real position and not from the one before the pause.
    SetSlidersToCurrentPosition();
    // Undoes what Pause did for the same trigger; other triggers left the idle animation alone.
    if (reactionaryBehavior == ReactionTrigger::PlacedOnCharger && _robotAnimator)
        _robotAnimator->AllowIdleAnimation(true);
    EnableInput();
    // The robot is taken to be standing after a pause. Clearing the speed before the panel is made
    // to report its throttle again lets a control that is still pushed forward count as a change
    // from 0.
    _currentDriveSpeed_mmps = 0;
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->ForceSpeedThrottleUpdate();
}

void DroneModeDriveTumboState::Exit() {
    State::Exit();
    Phone::Instance().Requests().multiTouch = false;
    if (const RobotPtr robot = CurrentRobot()) {
        // The get-in, head, lift and action completions belonged to the state's life, which has ended: none of them
        // can enable drone mode or take a lock after this.
        robot->StopAllMotors();
        robot->EnableDroneMode(false);
        robot->SetEnableFreeplayLightStates(false, -1);
        robot->SetNightVision(false);
        robot->RemoveDisableReactionsLock(Locks::kDroneModeDriveId);
        // The idle lock is held only while these reactions are switched off, so it is removed only
        // then. Setting the flag back to true below keeps it in step with the removed lock.
        if (!_areIdleReactionaryBehaviorsEnabled)
            robot->RemoveDisableReactionsLock(Locks::kDroneModeIdleId);
    }
    _areIdleReactionaryBehaviorsEnabled = true;
    // The tilt routine belongs to the game and would go on running after this state if it were not
    // stopped here.
    DisableInput();
    if (_robotAnimator) {
        // The handlers come off before CleanUp, so an event raised during the cleanup cannot call
        // back into a state that has already been left.
        _robotAnimator->OnTurboTransitionAnimationStarted.RemoveAll(Life());
        _robotAnimator->OnTurboTransitionAnimationFinished.RemoveAll(Life());
        _robotAnimator->CleanUp();
    }
}

// Can be called when the input is already on, as the game does not start a second tilt routine.
// The panel and the game are tested because both are null until Enter has set them.
void DroneModeDriveTumboState::EnableInput() {
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->EnableInput();
    if (_droneModeGame)
        _droneModeGame->EnableTiltInput();
}

void DroneModeDriveTumboState::DisableInput() {
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->DisableInput();
    if (_droneModeGame)
        _droneModeGame->DisableTiltInput();
}

// The action buttons.

namespace {

template <class T>
std::shared_ptr<T> FocusedAs(const DroneModeControlsSlide* panel) {
    // Gives null without a panel, without a focused object, or when the focus is on another kind
    // of object. If a face is focused when the lift button is pressed, the cast to LightCube is
    // null, no action starts and the input stays on.
    return panel ? std::dynamic_pointer_cast<T>(panel->CurrentlyFocusedObject()) : nullptr;
}

} // namespace

void DroneModeDriveTumboState::HandleLiftCubeClicked() {
    // The function passed on captures the cube by reference. That works because PerformAction
    // calls it before returning; kept for later, it would refer to a variable that is gone.
    if (const LightCubePtr cube = FocusedAs<LightCube>(_droneModeControlsSlide))
        PerformAction(
            [&](IRobot& robot, const RobotCallback& finished) {
                robot.PickupObject(cube, true, false, false, 0, false, finished, QueueActionPosition::NOW);
            },
            &DroneModeDriveTumboState::HandlePickupActionFinished);
}

void DroneModeDriveTumboState::HandleRollCubeClicked() {
    if (const LightCubePtr cube = FocusedAs<LightCube>(_droneModeControlsSlide))
        PerformAction([&](IRobot& robot, const RobotCallback& finished) {
            robot.RollObject(cube, true, false, false, false, finished, QueueActionPosition::NOW);
        });
}

void DroneModeDriveTumboState::HandleDropCubeClicked() {
    // Needs no focused object, unlike the other buttons: the cube is put down where the robot
    // stands, after a short wait in the same compound action.
    PerformAction([](IRobot& robot, const RobotCallback& finished) {
        robot.SendQueueCompoundAction({RobotActionUnion(Wait(0.1f)), RobotActionUnion(PlaceObjectOnGroundHere())},
                                      finished, QueueActionPosition::NOW, false);
    });
}

void DroneModeDriveTumboState::HandleStackCubeClicked() {
    if (const LightCubePtr cube = FocusedAs<LightCube>(_droneModeControlsSlide))
        PerformAction([&](IRobot& robot, const RobotCallback& finished) {
            // The focused cube is the one to stack on, not the one being carried.
            robot.PlaceOnObject(*cube, false, finished, QueueActionPosition::NOW);
        });
}

void DroneModeDriveTumboState::HandleSayNameClicked() {
    if (const FacePtr face = FocusedAs<Face>(_droneModeControlsSlide))
        PerformAction([&](IRobot& robot, const RobotCallback& finished) {
            // Held in the air, the robot cannot turn its body, so it only looks.
            const float maxTurn_rad = robot.Status(RobotStatusFlag::IS_PICKED_UP) ? 0 : IRobot::kHalfTurn_rad;
            robot.TurnTowardsFace(*face, maxTurn_rad, kSayNameTurnSpeed_radPerSec, kSayNameTurnAccel_radPerSec2, true,
                                  AnimationTrigger::AcknowledgeFaceNamed, AnimationTrigger::AcknowledgeFaceUnnamed,
                                  finished, QueueActionPosition::NOW);
        });
}

void DroneModeDriveTumboState::HandleReactToPetClicked() {
    if (const PetFacePtr pet = FocusedAs<PetFace>(_droneModeControlsSlide))
        PerformAction([&](IRobot& robot, const RobotCallback& finished) {
            const bool isPickedUp = robot.Status(RobotStatusFlag::IS_PICKED_UP);
            // Any pet type other than a cat gets the dog reaction.
            const AnimationTrigger reaction = pet->PetType() == Vision::PetType::Cat
                                                  ? AnimationTrigger::PetDetectionCat
                                                  : AnimationTrigger::PetDetectionDog;
            robot.SendAnimationTrigger(reaction, finished, QueueActionPosition::NOW, true, isPickedUp, false, false, 1);
        });
}

/// Every action button stops the wheels before its action, and holds the input until the action has finished.
void DroneModeDriveTumboState::PerformAction(const ActionSender& send,
                                             void (DroneModeDriveTumboState::*finished)(bool)) {
    const RobotPtr robot = CurrentRobot();
    // Without a robot the input is left on, since no completion would come to switch it back.
    if (!robot)
        return;
    // Update sends no drive messages during an action, so the last wheel speed would otherwise
    // stay in force when the action begins.
    robot->DriveWheels(0, 0);
    // The completion is tied to the state's life: an action that ends after Exit cannot switch the
    // input on again.
    send(*robot, {Life(), [this, finished](bool succeeded) { (this->*finished)(succeeded); }});
    StartAction();
}

void DroneModeDriveTumboState::StartAction() {
    DisableInput();
    // Makes Update stop driving and let the sliders follow the robot until HandleActionFinished
    // clears it.
    SetIsPerformingAction(true);
}

void DroneModeDriveTumboState::HandleActionFinished(bool /*succeeded*/) {
    // An action can end while the game is paused. The input then stays off, and Resume switches it
    // on. The busy flag is cleared in both cases, after success and failure alike.
    if (!Machine()->IsPaused())
        EnableInput();
    SetIsPerformingAction(false);
}

void DroneModeDriveTumboState::HandlePickupActionFinished(bool succeeded) {
    // The panel hears how the pickup ended before the shared ending returns the input to the
    // player.
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->HandlePickupActionResult(succeeded);
    HandleActionFinished(succeeded);
}

} // namespace Quor::Tumbo
