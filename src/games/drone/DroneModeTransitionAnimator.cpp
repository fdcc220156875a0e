/*
 * Steers the robot's animations from the band now playing towards the band last asked for. A
 * request for a driving band plays its start at once; a request for neutral plays the old band's
 * end first, and the current band changes only when that end reports back. With each change of
 * band the idle is swapped too. Completions from the robot drive the next step and read the target
 * afresh, as it can change meanwhile. CleanUp withdraws those completions, so the owner has to
 * call it before letting go.
 */
#include "games/drone/DroneModeTransitionAnimator.h"

#include "platform/core/Lum.h"
#include "robot/IRobot.h"

namespace Quor::Tumbo {

using enum SpeedSliderSegment;
using enum AnimationTrigger;

// The band starts as neutral with the lively idle allowed, so that idle is pushed here to match.
DroneModeTransitionAnimator::DroneModeTransitionAnimator(RobotPtr robot) : _robotToAnimate(std::move(robot)) {
    PushIdleAnimation(DroneModeIdle);
}

void DroneModeTransitionAnimator::PlayTransitionAnimation(SpeedSliderSegment segment) {
    UpdateDebugStringAndSendLum("PlayTransitionAnimation");
    _targetDriveSpeedSegment = segment;
    // Forward, then neutral, then forward again while the end still plays: the current band is
    // still Forward, so nothing is sent here, and the end's completion starts Forward afresh.
    if (segment == _currentDriveSpeedSegment)
        return;
    if (segment == Neutral)
        PlayOutAnimation(_currentDriveSpeedSegment, Neutral);
    else
        PlayInAnimation(segment);
}

void DroneModeTransitionAnimator::PlayOutAnimation(SpeedSliderSegment leaving, SpeedSliderSegment entering) {
    UpdateDebugStringAndSendLum("PlayOutAnimation");
    _currentAnimationState = TransitionAnimationState::OUT;
    switch (leaving) {
    case Turbo:
        if (entering == Neutral || entering == Reverse)
            Play(DroneModeForwardDrivingEnd, false);
        break;
    case Forward:
        // Speeding up is no stop, so no end is played and the turbo start follows at once.
        if (entering == Turbo)
            HandleOutAnimationFinished(true);
        else
            Play(DroneModeForwardDrivingEnd, false);
        break;
    case Neutral:
        PlayInAnimation(entering);
        break;
    case Reverse:
        Play(DroneModeBackwardDrivingEnd, false);
        break;
    default:
        Lum::Error("DroneModeTransitionAnimator.PlayOutAnimation",
                   "SpeedSliderSegment not implemented! " + EnumName(_currentDriveSpeedSegment));
    }
}

void DroneModeTransitionAnimator::PlayInAnimation(SpeedSliderSegment entering) {
    _currentDriveSpeedSegment = entering;
    UpdateDebugStringAndSendLum("PlayInAnimation");
    _currentAnimationState = TransitionAnimationState::IN;
    // The loop is pushed before the start is sent, so it is already in place when the start ends.
    SetDrivingAnimation(entering);
    switch (entering) {
    case Turbo:
        Play(DroneModeTurboDrivingStart, true);
        // Raised even without a robot, in which case no completion follows.
        OnTurboTransitionAnimationStarted();
        break;
    case Forward:
        Play(DroneModeForwardDrivingStart, true);
        break;
    case Neutral:
        // Neutral has no start to wait for, so its completion is called directly; with neutral
        // still wanted, the state becomes NONE.
        HandleInAnimationFinished(true);
        break;
    case Reverse:
        Play(DroneModeBackwardDrivingStart, true);
        break;
    default:
        Lum::Error("DroneModeTransitionAnimator.PlayInAnimation",
                   "SpeedSliderSegment not implemented! " + EnumName(_targetDriveSpeedSegment));
    }
}

void DroneModeTransitionAnimator::SetDrivingAnimation(SpeedSliderSegment segment) {
    UpdateDebugStringAndSendLum("SetDrivingAnimation");
    // The old idles go first, so that one idle is left on the stack after a switch.
    RemoveIdleAnimations();
    switch (segment) {
    case Turbo:
    case Forward:
        PushIdleAnimation(DroneModeForwardDrivingLoop);
        break;
    case Neutral:
        UpdateDroneModeIdleAnimation();
        break;
    case Reverse:
        PushIdleAnimation(DroneModeBackwardDrivingLoop);
        break;
    default:
        Lum::Error("DroneModeTransitionAnimator.SetDrivingAnimation",
                   "SpeedSliderSegment not implemented! " + EnumName(_targetDriveSpeedSegment));
    }
}

void DroneModeTransitionAnimator::HandleInAnimationFinished(bool succeeded) {
    // A start that the next animation cut short leaves the rest to the next change of band.
    if (!succeeded)
        return;
    if (_currentDriveSpeedSegment == _targetDriveSpeedSegment) {
        _currentAnimationState = TransitionAnimationState::NONE;
        if (_currentDriveSpeedSegment == Turbo)
            OnTurboTransitionAnimationFinished();
    } else {
        PlayOutAnimation(_currentDriveSpeedSegment, _targetDriveSpeedSegment);
    }
    UpdateDebugStringAndSendLum("HandleInAnimationFinished");
}

// The result does not matter: after a full or a cut-short end, the band wanted by now is started,
// not the one wanted when the end began.
void DroneModeTransitionAnimator::HandleOutAnimationFinished(bool /*succeeded*/) {
    UpdateDebugStringAndSendLum("HandleOutAnimationFinished");
    PlayInAnimation(_targetDriveSpeedSegment);
}

void DroneModeTransitionAnimator::Play(AnimationTrigger trigger, bool isIn) {
    if (!_robotToAnimate)
        return;
    const RobotCallback done = isIn ? RobotCallback{this, &DroneModeTransitionAnimator::HandleInAnimationFinished}
                                    : RobotCallback{this, &DroneModeTransitionAnimator::HandleOutAnimationFinished};
    _robotToAnimate->SendAnimationTrigger(trigger, done, QueueActionPosition::NOW_AND_CLEAR_REMAINING, true, false,
                                          false, false, 1);
}

void DroneModeTransitionAnimator::UpdateDroneModeIdleAnimation() {
    PushIdleAnimation(_allowIdleAnimation ? DroneModeIdle : DroneModeKeepAlive);
}

void DroneModeTransitionAnimator::AllowIdleAnimation(bool allow) {
    if (std::exchange(_allowIdleAnimation, allow) == allow)
        return;
    // Swapped at once only while the robot stands. In a driving band, or while an end still plays,
    // the flag waits until SetDrivingAnimation next handles neutral.
    if (_currentDriveSpeedSegment == Neutral && _targetDriveSpeedSegment == Neutral) {
        RemoveIdleAnimations();
        UpdateDroneModeIdleAnimation();
    }
}

void DroneModeTransitionAnimator::PushIdleAnimation(AnimationTrigger trigger) {
    if (_robotToAnimate)
        _robotToAnimate->PushIdleAnimation(trigger, kDroneModeIdle);
    // Recorded even without a robot, so that RemoveIdleAnimations can undo the pushes one for one.
    _idleAnimationStack.push_back(trigger);
}

void DroneModeTransitionAnimator::RemoveIdleAnimations() {
    while (!_idleAnimationStack.empty()) {
        if (_robotToAnimate)
            _robotToAnimate->RemoveIdleAnimation(kDroneModeIdle);
        _idleAnimationStack.pop_back();
    }
}

void DroneModeTransitionAnimator::CleanUp() {
    RemoveIdleAnimations();
    if (_robotToAnimate) {
        _robotToAnimate->CancelCallback({this, &DroneModeTransitionAnimator::HandleInAnimationFinished});
        _robotToAnimate->CancelCallback({this, &DroneModeTransitionAnimator::HandleOutAnimationFinished});
    }
}

void DroneModeTransitionAnimator::UpdateDebugStringAndSendLum(const QString& tag) {
    const QString state = EnumName(_currentAnimationState);
    const QString current = EnumName(_currentDriveSpeedSegment);
    const QString target = EnumName(_targetDriveSpeedSegment);
    Lum::Info("DroneModeTransitionAnimator." + tag,
              "State: " + state + "   Current:" + current + "   Target:" + target);
    _debugString =
        "DroneModeTransitionAnimator." + tag + "\nState: " + state + "\nCurrent:" + current + "\nTarget:" + target;
}

// The first part is the snapshot of the last log; the stack is read live and listed from the
// newest idle down.
QString DroneModeTransitionAnimator::ToString() const {
    QString text = _debugString + "\nStack(" + QString::number(_idleAnimationStack.size()) + "):";
    for (auto trigger = _idleAnimationStack.rbegin(); trigger != _idleAnimationStack.rend(); ++trigger)
        text += "\n" + EnumName(*trigger);
    return text;
}

} // namespace Quor::Tumbo
