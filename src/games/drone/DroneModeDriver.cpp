/*
 * Turns the player's targets into robot commands at a limited rate. The Handle methods for the
 * sliders and the tilt only store targets; SendDriveRobotMessages compares them with what was last
 * commanded and sends the difference. While wheels, head, lift or an action are busy, one lock
 * keeps the idle reactions off. A turbo start holds back head commands until it finishes or the
 * next segment change ends it.
 */
#include "games/drone/DroneModeDriver.h"

#include "games/drone/DroneModeControlsSlide.h"
#include "games/drone/DroneModeGame.h"
#include "games/drone/DroneModeTransitionAnimator.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/math/VectorUtil.h"
#include "robot/IRobot.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"

namespace Quor::Tumbo {
namespace {

namespace Locks = ReactionaryBehaviorEnableGroups;

/// Strictly closer than the threshold, as every comparison of the driving rules is.
using VectorUtil::IsNear;

} // namespace

DroneModeDriver::DroneModeDriver() = default;
DroneModeDriver::~DroneModeDriver() = default;

DroneModeControlsSlide* DroneModeDriver::Panel() const {
    return _droneModeControlsSlide;
}

// Activity flags and the idle lock.

void DroneModeDriver::SetIsDrivingWheels(bool driving) {
    // The exchange returns the old value, so a state reported again on later rounds costs nothing.
    // Only a real change touches the lock and the action buttons, which are hidden while the
    // wheels drive.
    if (std::exchange(_isDrivingWheels, driving) == driving)
        return;
    UpdateIdleReactionaryBehaviors();
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->SetShowActionButtons(!driving);
}

void DroneModeDriver::SetIsDrivingHead(bool driving) {
    if (std::exchange(_isDrivingHead, driving) != driving)
        UpdateIdleReactionaryBehaviors();
}

void DroneModeDriver::SetIsDrivingLift(bool driving) {
    if (std::exchange(_isDrivingLift, driving) != driving)
        UpdateIdleReactionaryBehaviors();
}

// While an action runs, the camera may not change its focus, so the object the action was started
// on stays the one shown.
void DroneModeDriver::SetIsPerformingAction(bool performing) {
    if (std::exchange(_isPerformingAction, performing) == performing)
        return;
    UpdateIdleReactionaryBehaviors();
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->SetAllowChangeFocus(!performing);
}

// Four activities share one lock, and the flag remembers whether it is held. If the head starts
// while the wheels are turning, no second lock is taken, and the lock goes only when the last of
// the four has ended.
void DroneModeDriver::UpdateIdleReactionaryBehaviors() {
    const bool isBusy = _isDrivingWheels || _isDrivingHead || _isDrivingLift || _isPerformingAction;
    if (isBusy && _areIdleReactionaryBehaviorsEnabled) {
        EnableIdleReactionaryBehaviors(false);
        _areIdleReactionaryBehaviorsEnabled = false;
    } else if (!isBusy && !_areIdleReactionaryBehaviorsEnabled) {
        EnableIdleReactionaryBehaviors(true);
        _areIdleReactionaryBehaviorsEnabled = true;
    }
}

void DroneModeDriver::EnableIdleReactionaryBehaviors(bool enable) {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    if (enable)
        robot->RemoveDisableReactionsLock(Locks::kDroneModeIdleId);
    else
        robot->DisableReactionsWithLock(Locks::kDroneModeIdleId, Locks::kDroneModeIdleTriggers);
}

// The head slider is disabled and SendDriveRobotMessages skips the head meanwhile, so the player's
// commands do not cut into the animation.
void DroneModeDriver::HandleTurboTransitionStarted() {
    _isPlayingTurboTransitionAnimation = true;
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->DisableHeadSlider();
}

void DroneModeDriver::HandleTurboTransitionFinished() {
    _isPlayingTurboTransitionAnimation = false;
    if (_droneModeControlsSlide)
        _droneModeControlsSlide->EnableHeadSlider();
}

// Driving.

void DroneModeDriver::HandleTurnDirectionChanged(float turnDirection) {
    // Tiny changes are ignored so that sensor jitter does not move the target. Near zero the
    // target snaps to exactly 0, so a small leftover tilt does not remain once the player holds
    // level.
    if (IsNear(turnDirection, _targetTurnDirection, _kTurnDirectionChangeThreshold)) {
        if (IsNear(turnDirection, 0, _kTurnDirectionChangeThreshold))
            _targetTurnDirection = 0;
        return;
    }
    _targetTurnDirection = turnDirection;
}

void DroneModeDriver::HandleDriveSpeedValueChanged(SpeedSliderSegment segment, float value) {
    const float speed = _droneModeGame->CalculateDriveWheelSpeed(segment, value);
    // The filter works on the resulting speed, not the slider value, so a slider step that barely
    // alters the speed leaves the target alone.
    if (!IsNear(speed, _targetDriveSpeed_mmps, _kDriveSpeedChangeThreshold_mmps))
        _targetDriveSpeed_mmps = speed;
}

void DroneModeDriver::HandleDriveSpeedFamilyChanged(SpeedSliderSegment /*oldSegment*/, SpeedSliderSegment newSegment) {
    // A turbo start that the next change cuts short never finishes, so the head is given back here.
    if (_isPlayingTurboTransitionAnimation)
        HandleTurboTransitionFinished();
    // The animator gets only the new segment; the one being left plays no part here.
    if (_robotAnimator)
        _robotAnimator->PlayTransitionAnimation(newSegment);
}

void DroneModeDriver::HandleHeadSliderValueChanged(float degrees) {
    // The slider speaks degrees and the robot radians: 45 degrees becomes about 0.785. The
    // threshold below is in radians too.
    const float radians = degrees * Math::kDegToRad;
    if (!IsNear(radians, _targetHeadAngle_rad, _kHeadFactorThreshold_rad))
        _targetHeadAngle_rad = radians;
}

void DroneModeDriver::HandleLiftSliderValueChanged(float factor) {
    if (!IsNear(factor, _targetLiftFactor, _kLiftFactorThreshold))
        _targetLiftFactor = factor;
}

void DroneModeDriver::SendDriveRobotMessages() {
    const double now = Time::PreciseNow();
    // Commands wait for the interval, with one exception: a stop goes out at once, so the robot
    // does not roll on after the player lets go.
    if (now - _lastMessageSentTimestamp <= _kSendMessageInterval_sec &&
        !ShouldStopDriving(_targetDriveSpeed_mmps, _currentDriveSpeed_mmps, _targetTurnDirection,
                           _currentTurnDirection))
        return;
    _lastMessageSentTimestamp = now;
    SetIsDrivingWheels(DriveWheelsIfNeeded());
    // A head target set during the turbo start is not lost. It still differs from the last
    // commanded angle afterwards, so the next round sends it.
    if (!_isPlayingTurboTransitionAnimation)
        DriveHeadIfNeeded();
    DriveLiftIfNeeded();
}

// True only when both targets are near zero and the last command was not. After the stop has been
// recorded it turns false, so standing still does not keep bypassing the send interval.
bool DroneModeDriver::ShouldStopDriving(float targetDriveSpeed, float currentDriveSpeed, float targetTurnDirection,
                                        float currentTurnDirection) {
    const bool isStopped = IsNear(currentDriveSpeed, 0, _kDriveSpeedChangeThreshold_mmps) &&
                           IsNear(currentTurnDirection, 0, _kTurnDirectionChangeThreshold);
    return IsNear(targetDriveSpeed, 0, _kDriveSpeedChangeThreshold_mmps) &&
           IsNear(targetTurnDirection, 0, _kTurnDirectionChangeThreshold) && !isStopped;
}

bool DroneModeDriver::IsUserPointTurning(float speed, float turn) {
    return IsNear(speed, 0, _kDriveSpeedChangeThreshold_mmps) && !IsNear(turn, 0, _kTurnDirectionChangeThreshold);
}

// Counts forward and reverse alike, since only the distance from zero matters. The turn is left
// out: turning without speed is IsUserPointTurning's case.
bool DroneModeDriver::IsUserDriving(float speed, float /*turn*/) {
    return !IsNear(speed, 0, _kDriveSpeedChangeThreshold_mmps);
}

// The result says whether the wheels should be moving, not whether a command was sent. An
// unchanged drive returns true without sending anything, which keeps the idle lock held.
bool DroneModeDriver::DriveWheelsIfNeeded() {
    const bool isUnchanged = IsNear(_currentTurnDirection, _targetTurnDirection, _kTurnDirectionChangeThreshold) &&
                             IsNear(_currentDriveSpeed_mmps, _targetDriveSpeed_mmps, _kDriveSpeedChangeThreshold_mmps);
    if (IsUserPointTurning(_targetDriveSpeed_mmps, _targetTurnDirection)) {
        if (!isUnchanged) {
            // The speed recorded is the one the turn itself uses, not the near-zero target, so a
            // later stop is recognised as a change.
            _currentDriveSpeed_mmps = PointTurnRobotWheels(_targetTurnDirection);
            _currentTurnDirection = _targetTurnDirection;
        }
        return true;
    }
    if (IsNear(_targetDriveSpeed_mmps, 0, _kDriveSpeedChangeThreshold_mmps)) {
        if (ShouldStopDriving(_targetDriveSpeed_mmps, _currentDriveSpeed_mmps, _targetTurnDirection,
                              _currentTurnDirection)) {
            // Targets and current values are all set to exactly 0, so leftovers below the
            // thresholds do not carry into the next comparison, and the stop is sent just once.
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

float DroneModeDriver::PointTurnRobotWheels(float turn) {
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    const float speed = std::abs(turn) * config.PointTurnSpeed_mmps();
    // The sign of the radius sets the side: a positive turn gives a negative radius. With a
    // configured speed of 100, a turn of -0.5 drives at 50 with the positive minimum radius.
    const auto radius = std::int16_t(turn > 0 ? -config.MinTurnArcRadius_mm() : config.MinTurnArcRadius_mm());
    if (const RobotPtr robot = CurrentRobot())
        robot->DriveArc(speed, radius, 0);
    return speed;
}

float DroneModeDriver::DriveRobotWheels(float speed, float turn) {
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    const RobotPtr robot = CurrentRobot();
    // For straight driving this radius is only shown in the debug text; the wheels get equal
    // speeds.
    std::int16_t radius = config.MaxTurnArcRadius_mm();
    // In reverse the turn is ignored and the robot backs up in a straight line.
    if (speed < 0 || IsNear(turn, 0, _kTurnDirectionChangeThreshold)) {
        if (robot)
            robot->DriveWheels(speed, speed);
    } else {
        // The share of turbo speed, held between 0 and 1, moves the tightest allowed arc from its
        // low-speed radius to its top-speed one.
        const float share = std::max(std::min(std::abs(speed) / config.TurboSpeed_mmps(), 1.f), 0.f);
        const float minRadius = config.MinTurnArcRadius_mm();
        const float tightest = minRadius + share * (config.MinTurnArcRadiusAtMaxSpeed_mm() - minRadius);
        const float widest = config.MaxTurnArcRadius_mm();
        // Say the radii are 50 at low speed, 150 at top speed and 500 at the widest. At half turbo
        // speed the tightest arc is 100, and a turn of 0.5 gives 500 + 0.5 * (100 - 500) = 300,
        // sent as -300 for a positive turn.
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

void DroneModeDriver::DriveHeadIfNeeded() {
    // The comparison is with the last angle commanded, not the one the head has reached, so a move
    // under way is not sent again on each round.
    if (IsNear(_lastCommandedTargetHeadAngle_rad, _targetHeadAngle_rad, _kHeadFactorThreshold_rad))
        return;
    DriveHeadInternal();
    const RobotPtr robot = CurrentRobot();
    HeadDrivingDebugText = "\nPlayer driving head: target: " + QString::number(_targetHeadAngle_rad) +
                           " current=" + QString::number(robot ? robot->HeadAngle() : 0);
}

void DroneModeDriver::DriveHeadInternal() {
    const RobotPtr robot = CurrentRobot();
    const DroneModeConfig& config = _droneModeGame->DroneModeConfigData();
    const RobotCallback done{Life(), [this](bool succeeded) { HandleHeadMoveFinished(succeeded); }};
    // The earlier move's callback is cancelled before the new command. If it still ran, it would
    // report the head as idle and release the idle lock while the new move is under way.
    if (robot)
        robot->CancelCallback(done);
    // Recorded even without a robot, so the same target is not tried again on the next round.
    _lastCommandedTargetHeadAngle_rad = _targetHeadAngle_rad;
    if (robot)
        robot->SetHeadAngle(_targetHeadAngle_rad, done, QueueActionPosition::NOW_AND_CLEAR_REMAINING, true,
                            config.HeadTurnSpeed_radPerSec(), config.HeadTurnAccel_radPerSec2());
    SetIsDrivingHead(true);
    // Idle animations stay off until HandleHeadMoveFinished, as they could move the head against
    // the player.
    if (_robotAnimator)
        _robotAnimator->AllowIdleAnimation(false);
}

// Success and failure are treated alike: the head is no longer being driven, so the lock and the
// idle animation must be given back either way.
void DroneModeDriver::HandleHeadMoveFinished(bool /*succeeded*/) {
    SetIsDrivingHead(false);
    const RobotPtr robot = CurrentRobot();
    HeadDrivingDebugText = "\nPlayer not driving head: target=" + QString::number(_targetHeadAngle_rad) +
                           " current=" + QString::number(robot ? robot->GetHeadAngleFactor() : 0);
    if (_robotAnimator)
        _robotAnimator->AllowIdleAnimation(true);
}

void DroneModeDriver::DriveLiftIfNeeded() {
    if (!IsNear(_lastCommandedTargetLiftFactor, _targetLiftFactor, _kLiftFactorThreshold))
        DriveLiftInternal();
}

// Follows the same steps as the head: cancel the old callback, record the target, send it, then
// mark the lift as busy. The idle animation is left alone here.
void DroneModeDriver::DriveLiftInternal() {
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

// A failed move also ends the busy state; otherwise the idle reactions would stay locked.
void DroneModeDriver::HandleLiftMoveFinished(bool /*succeeded*/) {
    SetIsDrivingLift(false);
}

} // namespace Quor::Tumbo
