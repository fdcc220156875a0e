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

constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr const char* kSlideName = "drone_mode_view_slide";
/// A few frames after the safe-play slide has come, rather than in its own frame, the driving screen is built while the
/// child reads it.
constexpr double kPrepareDriveSlideSeconds = 0.05;

/// Strictly closer than the threshold, as every comparison of the driving rules is.
bool IsNear(float a, float b, float threshold) {
    return std::abs(a - b) < threshold;
}

} // namespace

// The safe-play slide.

void DroneModeShowInstructionsState::Enter() {
    State::Enter();
    if (IGameScreen* screen = Screen())
        screen->ShowContinueButtonOffset({Life(), [this] { HandleContinueButtonClicked(); }}, "#button.continue", {},
                                         QColor(0, 0, 0, 0), "drone_mode_instructions_continue_button");
    if (const RobotPtr robot = CurrentRobot()) {
        robot->SetLiftHeight(0, {}, QueueActionPosition::NOW);
        robot->PushIdleAnimation(AnimationTrigger::DroneModeIdle, idleAnimLock);
    }
    auto* game = static_cast<DroneModeGame*>(Game());
    if (IGameScreen* screen = Screen())
        screen->ShowWideAnimationSlide("droneMode.safePlay.description", "drone_mode_safe_play",
                                       game->DroneModeHowToPlaySlidePrefab(), {});
    if (SharedMinigameView* view = game->SharedMinigameView()) {
        if (ChallengeTitleWidget* title = view->TitleWidget())
            title->SetSubtitleText(Localization::Get("droneMode.safePlay.title"));
    }
    Timers::After(kPrepareDriveSlideSeconds,
                  {Life(), [game] {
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

DroneModeControlsSlide* DroneModeDriveTumboState::Panel() const {
    return _droneModeControlsSlide;
}

void DroneModeDriveTumboState::Enter() {
    State::Enter();
    Phone::Instance().Requests().multiTouch = true;
    _lastMessageSentTimestamp = Time::PreciseNow();
    _droneModeGame = static_cast<DroneModeGame*>(Game());
    _droneModeGame->OnTurnDirectionChanged += {Life(), [this](float turn) { HandleTurnDirectionChanged(turn); }};

    const RobotPtr robot = CurrentRobot();
    _targetLiftFactor = _droneModeGame->DroneModeConfigData().StartingLiftHeight();
    if (robot)
        robot->SetLiftHeight(_targetLiftFactor, {}, QueueActionPosition::NOW);

    SharedMinigameView* view = _droneModeGame->SharedMinigameView();
    if (view) {
        QQuickItem* slide = view->ShowFullScreenGameStateSlide(_droneModeGame->DroneModeViewPrefab(), kSlideName);
        view->HideTitleWidget();
        _droneModeControlsSlide = slide ? FindInChildren<DroneModeControlsSlide>(slide) : nullptr;
    }
    if (_droneModeControlsSlide) {
        _droneModeControlsSlide->InitializeCameraFeed(robot);
        _droneModeControlsSlide->InitializeLiftSlider(_targetLiftFactor);
        _droneModeControlsSlide->InitializeHeadSlider(robot ? robot->HeadAngle() * kRadiansToDegrees : 0);
        CreateActionButtons();
    }
    if (view) {
        view->HideMiddleBackground();
        view->HideQuitButton();
        if (_droneModeControlsSlide)
            _droneModeControlsSlide->OnQuitConfirmed += {view, &SharedMinigameView::HandleQuitConfirmed};
    }
    if (_droneModeControlsSlide && !DataPersistenceManager::Instance().Profile().DroneModeInstructionsSeen &&
        !DevFlags::Instance().DemoMode())
        _droneModeControlsSlide->OpenHowToPlayModal(false, true);
    if (robot)
        robot->SendAnimationTrigger(AnimationTrigger::DroneModeGetIn,
                                    {Life(), [this](bool succeeded) { SetUpRobotAnimations(succeeded); }},
                                    QueueActionPosition::NOW, true, false, false, false, 1);
    DisableInput();
}

void DroneModeDriveTumboState::CreateActionButtons() {
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    DroneModeControlsSlide& panel = *_droneModeControlsSlide;
    using enum ActionContextType;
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
    _robotAnimator = std::make_unique<DroneModeTransitionAnimator>(robot);
    _robotAnimator->OnTurboTransitionAnimationStarted += {Life(), [this] { HandleTurboTransitionStarted(); }};
    _robotAnimator->OnTurboTransitionAnimationFinished += {Life(), [this] { HandleTurboTransitionFinished(); }};
    if (_droneModeControlsSlide) {
        DroneModeControlsSlide& panel = *_droneModeControlsSlide;
        panel.OnDriveSpeedSegmentChanged += {Life(), [this](SpeedSliderSegment before, SpeedSliderSegment after) {
                                                 HandleDriveSpeedFamilyChanged(before, after);
                                             }};
        panel.OnDriveSpeedSegmentValueChanged +=
            {Life(), [this](SpeedSliderSegment segment, float value) { HandleDriveSpeedValueChanged(segment, value); }};
        panel.OnHeadSliderValueChanged += {Life(), [this](float degrees) { HandleHeadSliderValueChanged(degrees); }};
        panel.OnLiftSliderValueChanged += {Life(), [this](float factor) { HandleLiftSliderValueChanged(factor); }};
    }
    EnableInput();
    if (robot) {
        robot->EnableDroneMode(true);
        robot->SetEnableFreeplayLightStates(true, -1);
        robot->DisableReactionsWithLock(Locks::kDroneModeDriveId, Locks::kDroneModeDriveTriggers);
    }
}

void DroneModeDriveTumboState::Update() {
    if (_isPerformingAction || !_robotAnimator) {
        SetSlidersToCurrentPosition();
        return;
    }
    SendDriveRobotMessages();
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
    _droneModeControlsSlide->SetHeadSliderValue(robot->HeadAngle() * kRadiansToDegrees);
    _droneModeControlsSlide->SetLiftSliderValue(robot->LiftHeightFactor());
}

void DroneModeDriveTumboState::SetHeadSliderToCurrentPosition() {
    const RobotPtr robot = CurrentRobot();
    if (robot && _droneModeControlsSlide)
        _droneModeControlsSlide->SetHeadSliderValue(robot->HeadAngle() * kRadiansToDegrees);
}

void DroneModeDriveTumboState::Pause(PauseReason /*reason*/, ReactionTrigger reactionaryBehavior) {
    if (reactionaryBehavior == ReactionTrigger::PlacedOnCharger) {
        if (const RobotPtr robot = CurrentRobot())
            robot->DriveWheels(0, 0);
        if (_robotAnimator)
            _robotAnimator->AllowIdleAnimation(false);
    }
    DisableInput();
}

void DroneModeDriveTumboState::Resume(PauseReason /*reason*/, ReactionTrigger reactionaryBehavior) {
    SetSlidersToCurrentPosition();
    if (reactionaryBehavior == ReactionTrigger::PlacedOnCharger && _robotAnimator)
        _robotAnimator->AllowIdleAnimation(true);
    EnableInput();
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
        if (!_areIdleReactionaryBehaviorsEnabled)
            robot->RemoveDisableReactionsLock(Locks::kDroneModeIdleId);
    }
    _areIdleReactionaryBehaviorsEnabled = true;
    DisableInput();
    if (_robotAnimator) {
        _robotAnimator->OnTurboTransitionAnimationStarted.RemoveAll(Life());
        _robotAnimator->OnTurboTransitionAnimationFinished.RemoveAll(Life());
        _robotAnimator->CleanUp();
    }
}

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

// Activity flags and the idle lock.

void DroneModeDriveTumboState::SetIsDrivingWheels(bool driving) {
    if (std::exchange(_isDrivingWheels, driving) == driving)
        return;
    UpdateIdleReactionaryBehaviors();
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->SetShowActionButtons(!driving);
}

void DroneModeDriveTumboState::SetIsDrivingHead(bool driving) {
    if (std::exchange(_isDrivingHead, driving) != driving)
        UpdateIdleReactionaryBehaviors();
}

void DroneModeDriveTumboState::SetIsDrivingLift(bool driving) {
    if (std::exchange(_isDrivingLift, driving) != driving)
        UpdateIdleReactionaryBehaviors();
}

void DroneModeDriveTumboState::SetIsPerformingAction(bool performing) {
    if (std::exchange(_isPerformingAction, performing) == performing)
        return;
    UpdateIdleReactionaryBehaviors();
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->SetAllowChangeFocus(!performing);
}

void DroneModeDriveTumboState::UpdateIdleReactionaryBehaviors() {
    const bool isBusy = _isDrivingWheels || _isDrivingHead || _isDrivingLift || _isPerformingAction;
    if (isBusy && _areIdleReactionaryBehaviorsEnabled) {
        EnableIdleReactionaryBehaviors(false);
        _areIdleReactionaryBehaviorsEnabled = false;
    } else if (!isBusy && !_areIdleReactionaryBehaviorsEnabled) {
        EnableIdleReactionaryBehaviors(true);
        _areIdleReactionaryBehaviorsEnabled = true;
    }
}

void DroneModeDriveTumboState::EnableIdleReactionaryBehaviors(bool enable) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    if (enable)
        robot->RemoveDisableReactionsLock(Locks::kDroneModeIdleId);
    else
        robot->DisableReactionsWithLock(Locks::kDroneModeIdleId, Locks::kDroneModeIdleTriggers);
}

void DroneModeDriveTumboState::HandleTurboTransitionStarted() {
    _isPlayingTurboTransitionAnimation = true;
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->DisableHeadSlider();
}

void DroneModeDriveTumboState::HandleTurboTransitionFinished() {
    _isPlayingTurboTransitionAnimation = false;
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->EnableHeadSlider();
}

// Driving.

void DroneModeDriveTumboState::HandleTurnDirectionChanged(float turnDirection) {
    if (IsNear(turnDirection, _targetTurnDirection, _kTurnDirectionChangeThreshold)) {
        if (IsNear(turnDirection, 0, _kTurnDirectionChangeThreshold))
            _targetTurnDirection = 0;
        return;
    }
    _targetTurnDirection = turnDirection;
}

void DroneModeDriveTumboState::HandleDriveSpeedValueChanged(SpeedSliderSegment segment, float value) {
    const float speed = _droneModeGame->CalculateDriveWheelSpeed(segment, value);
    if (!IsNear(speed, _targetDriveSpeed_mmps, _kDriveSpeedChangeThreshold_mmps))
        _targetDriveSpeed_mmps = speed;
}

void DroneModeDriveTumboState::HandleDriveSpeedFamilyChanged(SpeedSliderSegment /*oldSegment*/,
                                                             SpeedSliderSegment newSegment) {
    // A turbo start that the next change cuts short never finishes, so the head is given back here.
    if (_isPlayingTurboTransitionAnimation)
        HandleTurboTransitionFinished();
    if (_robotAnimator)
        _robotAnimator->PlayTransitionAnimation(newSegment);
}

void DroneModeDriveTumboState::HandleHeadSliderValueChanged(float degrees) {
    const float radians = degrees * kDegreesToRadians;
    if (!IsNear(radians, _targetHeadAngle_rad, _kHeadFactorThreshold_rad))
        _targetHeadAngle_rad = radians;
}

void DroneModeDriveTumboState::HandleLiftSliderValueChanged(float factor) {
    if (!IsNear(factor, _targetLiftFactor, _kLiftFactorThreshold))
        _targetLiftFactor = factor;
}

void DroneModeDriveTumboState::SendDriveRobotMessages() {
    const double now = Time::PreciseNow();
    if (now - _lastMessageSentTimestamp <= _kSendMessageInterval_sec &&
        !ShouldStopDriving(_targetDriveSpeed_mmps, _currentDriveSpeed_mmps, _targetTurnDirection,
                           _currentTurnDirection))
        return;
    _lastMessageSentTimestamp = now;
    SetIsDrivingWheels(DriveWheelsIfNeeded());
    if (!_isPlayingTurboTransitionAnimation)
        DriveHeadIfNeeded();
    DriveLiftIfNeeded();
}

bool DroneModeDriveTumboState::ShouldStopDriving(float targetDriveSpeed, float currentDriveSpeed,
                                                 float targetTurnDirection, float currentTurnDirection) {
    const bool isStopped = IsNear(currentDriveSpeed, 0, _kDriveSpeedChangeThreshold_mmps) &&
                           IsNear(currentTurnDirection, 0, _kTurnDirectionChangeThreshold);
    return IsNear(targetDriveSpeed, 0, _kDriveSpeedChangeThreshold_mmps) &&
           IsNear(targetTurnDirection, 0, _kTurnDirectionChangeThreshold) && !isStopped;
}

bool DroneModeDriveTumboState::IsUserPointTurning(float speed, float turn) {
    return IsNear(speed, 0, _kDriveSpeedChangeThreshold_mmps) && !IsNear(turn, 0, _kTurnDirectionChangeThreshold);
}

bool DroneModeDriveTumboState::IsUserDriving(float speed, float /*turn*/) {
    return !IsNear(speed, 0, _kDriveSpeedChangeThreshold_mmps);
}

bool DroneModeDriveTumboState::DriveWheelsIfNeeded() {
    const bool isUnchanged = IsNear(_currentTurnDirection, _targetTurnDirection, _kTurnDirectionChangeThreshold) &&
                             IsNear(_currentDriveSpeed_mmps, _targetDriveSpeed_mmps, _kDriveSpeedChangeThreshold_mmps);
    if (IsUserPointTurning(_targetDriveSpeed_mmps, _targetTurnDirection)) {
        if (!isUnchanged) {
            _currentDriveSpeed_mmps = PointTurnRobotWheels(_targetTurnDirection);
            _currentTurnDirection = _targetTurnDirection;
        }
        return true;
    }
    if (IsNear(_targetDriveSpeed_mmps, 0, _kDriveSpeedChangeThreshold_mmps)) {
        if (ShouldStopDriving(_targetDriveSpeed_mmps, _currentDriveSpeed_mmps, _targetTurnDirection,
                              _currentTurnDirection)) {
            _currentDriveSpeed_mmps = _targetDriveSpeed_mmps = 0;
            _currentTurnDirection = _targetTurnDirection = 0;
            if (const RobotPtr robot = CurrentRobot())
                robot->DriveWheels(0, 0);
            TiltDrivingDebugText = "Drive Arc: \nspeed mmps = 0 \nradius mm = N/A";
        }
        return false;
    }
    if (!isUnchanged) {
        _currentDriveSpeed_mmps = DriveRobotWheels(_targetDriveSpeed_mmps, _targetTurnDirection);
        _currentTurnDirection = _targetTurnDirection;
    }
    return true;
}

float DroneModeDriveTumboState::PointTurnRobotWheels(float turn) {
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    const float speed = std::abs(turn) * config.PointTurnSpeed_mmps();
    const auto radius = std::int16_t(turn > 0 ? -config.MinTurnArcRadius_mm() : config.MinTurnArcRadius_mm());
    if (const RobotPtr robot = CurrentRobot())
        robot->DriveArc(speed, radius, 0);
    return speed;
}

float DroneModeDriveTumboState::DriveRobotWheels(float speed, float turn) {
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    const RobotPtr robot = CurrentRobot();
    std::int16_t radius = config.MaxTurnArcRadius_mm();
    if (speed < 0 || IsNear(turn, 0, _kTurnDirectionChangeThreshold)) {
        if (robot)
            robot->DriveWheels(speed, speed);
    } else {
        const float share = std::max(std::min(std::abs(speed) / config.TurboSpeed_mmps(), 1.f), 0.f);
        const float minRadius = config.MinTurnArcRadius_mm();
        const float tightest = minRadius + share * (config.MinTurnArcRadiusAtMaxSpeed_mm() - minRadius);
        const float widest = config.MaxTurnArcRadius_mm();
        const float arc = widest + std::min(std::abs(turn), 1.f) * (tightest - widest);
        radius = std::int16_t(turn > 0 ? -std::trunc(arc) : std::trunc(arc));
        if (robot)
            robot->DriveArc(speed, radius, 0);
    }
    TiltDrivingDebugText = "Drive Arc: \nspeed mmps = " + QString::number(speed) +
                           " \nradius mm = " + QString::number(radius) +
                           "\ntilt = " + QString::number(_targetTurnDirection);
    return speed;
}

void DroneModeDriveTumboState::DriveHeadIfNeeded() {
    if (IsNear(_lastCommandedTargetHeadAngle_rad, _targetHeadAngle_rad, _kHeadFactorThreshold_rad))
        return;
    DriveHeadInternal();
    const RobotPtr robot = CurrentRobot();
    HeadDrivingDebugText = "\nPlayer driving head: target: " + QString::number(_targetHeadAngle_rad) +
                           " current=" + QString::number(robot ? robot->HeadAngle() : 0);
}

void DroneModeDriveTumboState::DriveHeadInternal() {
    const RobotPtr robot = CurrentRobot();
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    const RobotCallback done{Life(), [this](bool succeeded) { HandleHeadMoveFinished(succeeded); }};
    if (robot)
        robot->CancelCallback(done);
    _lastCommandedTargetHeadAngle_rad = _targetHeadAngle_rad;
    if (robot)
        robot->SetHeadAngle(_targetHeadAngle_rad, done, QueueActionPosition::NOW_AND_CLEAR_REMAINING, true,
                            config.HeadTurnSpeed_radPerSec(), config.HeadTurnAccel_radPerSec2());
    SetIsDrivingHead(true);
    if (_robotAnimator)
        _robotAnimator->AllowIdleAnimation(false);
}

void DroneModeDriveTumboState::HandleHeadMoveFinished(bool /*succeeded*/) {
    SetIsDrivingHead(false);
    const RobotPtr robot = CurrentRobot();
    HeadDrivingDebugText = "\nPlayer not driving head: target=" + QString::number(_targetHeadAngle_rad) +
                           " current=" + QString::number(robot ? robot->GetHeadAngleFactor() : 0);
    if (_robotAnimator)
        _robotAnimator->AllowIdleAnimation(true);
}

void DroneModeDriveTumboState::DriveLiftIfNeeded() {
    if (!IsNear(_lastCommandedTargetLiftFactor, _targetLiftFactor, _kLiftFactorThreshold))
        DriveLiftInternal();
}

void DroneModeDriveTumboState::DriveLiftInternal() {
    const RobotPtr robot = CurrentRobot();
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    const RobotCallback done{Life(), [this](bool succeeded) { HandleLiftMoveFinished(succeeded); }};
    if (robot)
        robot->CancelCallback(done);
    _lastCommandedTargetLiftFactor = _targetLiftFactor;
    if (robot)
        robot->SetLiftHeight(_targetLiftFactor, done, QueueActionPosition::NOW_AND_CLEAR_REMAINING,
                             config.LiftTurnSpeed_radPerSec(), config.LiftTurnAccel_radPerSec2());
    SetIsDrivingLift(true);
}

void DroneModeDriveTumboState::HandleLiftMoveFinished(bool /*succeeded*/) {
    SetIsDrivingLift(false);
}

// The action buttons.

namespace {

template <class T>
std::shared_ptr<T> FocusedAs(const DroneModeControlsSlide* panel) {
    return panel ? std::dynamic_pointer_cast<T>(panel->CurrentlyFocusedObject()) : nullptr;
}

} // namespace

void DroneModeDriveTumboState::HandleLiftCubeClicked() {
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr cube = FocusedAs<LightCube>(_droneModeControlsSlide);
    if (!robot || !cube)
        return;
    robot->DriveWheels(0, 0);
    robot->PickupObject(cube, true, false, false, 0, false,
                        {Life(), [this](bool succeeded) { HandlePickupActionFinished(succeeded); }},
                        QueueActionPosition::NOW);
    StartAction();
}

void DroneModeDriveTumboState::HandleRollCubeClicked() {
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr cube = FocusedAs<LightCube>(_droneModeControlsSlide);
    if (!robot || !cube)
        return;
    robot->DriveWheels(0, 0);
    robot->RollObject(cube, true, false, false, false,
                      {Life(), [this](bool succeeded) { HandleActionFinished(succeeded); }}, QueueActionPosition::NOW);
    StartAction();
}

void DroneModeDriveTumboState::HandleDropCubeClicked() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    robot->DriveWheels(0, 0);
    robot->SendQueueCompoundAction({RobotActionUnion(Wait(0.1f)), RobotActionUnion(PlaceObjectOnGroundHere())},
                                   {Life(), [this](bool succeeded) { HandleActionFinished(succeeded); }},
                                   QueueActionPosition::NOW, false);
    StartAction();
}

void DroneModeDriveTumboState::HandleStackCubeClicked() {
    const RobotPtr robot = CurrentRobot();
    const LightCubePtr cube = FocusedAs<LightCube>(_droneModeControlsSlide);
    if (!robot || !cube)
        return;
    robot->DriveWheels(0, 0);
    robot->PlaceOnObject(*cube, false, {Life(), [this](bool succeeded) { HandleActionFinished(succeeded); }},
                         QueueActionPosition::NOW);
    StartAction();
}

void DroneModeDriveTumboState::HandleSayNameClicked() {
    const RobotPtr robot = CurrentRobot();
    const FacePtr face = FocusedAs<Face>(_droneModeControlsSlide);
    if (!robot || !face)
        return;
    robot->DriveWheels(0, 0);
    const bool isPickedUp = robot->Status(RobotStatusFlag::IS_PICKED_UP);
    robot->TurnTowardsFace(*face, isPickedUp ? 0 : 3.1415927f, 4.3f, 10, true, AnimationTrigger::AcknowledgeFaceNamed,
                           AnimationTrigger::AcknowledgeFaceUnnamed,
                           {Life(), [this](bool succeeded) { HandleActionFinished(succeeded); }},
                           QueueActionPosition::NOW);
    StartAction();
}

void DroneModeDriveTumboState::HandleReactToPetClicked() {
    const RobotPtr robot = CurrentRobot();
    const PetFacePtr pet = FocusedAs<PetFace>(_droneModeControlsSlide);
    if (!robot || !pet)
        return;
    robot->DriveWheels(0, 0);
    const bool isPickedUp = robot->Status(RobotStatusFlag::IS_PICKED_UP);
    const AnimationTrigger reaction =
        pet->PetType() == Vision::PetType::Cat ? AnimationTrigger::PetDetectionCat : AnimationTrigger::PetDetectionDog;
    robot->SendAnimationTrigger(reaction, {Life(), [this](bool succeeded) { HandleActionFinished(succeeded); }},
                                QueueActionPosition::NOW, true, isPickedUp, false, false, 1);
    StartAction();
}

void DroneModeDriveTumboState::StartAction() {
    DisableInput();
    SetIsPerformingAction(true);
}

void DroneModeDriveTumboState::HandleActionFinished(bool /*succeeded*/) {
    if (!Machine()->IsPaused())
        EnableInput();
    SetIsPerformingAction(false);
}

void DroneModeDriveTumboState::HandlePickupActionFinished(bool succeeded) {
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->HandlePickupActionResult(succeeded);
    HandleActionFinished(succeeded);
}

} // namespace Quor::Tumbo
