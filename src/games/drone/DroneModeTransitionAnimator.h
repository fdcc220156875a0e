#pragma once

#include "games/drone/DroneModeTypes.h"
#include "messages/shared/AnimationEnums.h"
#include "platform/core/Event.h"
#include "robot/model/RobotTypes.h"

#include <QObject>
#include <vector>

namespace Quor::Tumbo {

/// The robot's animations while it is driven: a start when it sets off forwards, backwards or in turbo, a loop while
/// it drives, an end when it stops and an idle while it stands. Told of each new band of the speed control, it plays
/// the old band out and the new one in.
class DroneModeTransitionAnimator : public QObject {
    Q_OBJECT

public:
    enum class TransitionAnimationState { IN = 0, OUT = 1, NONE = 2 };

    static constexpr const char* kDroneModeIdle = "drone_mode_transition_idle";

    explicit DroneModeTransitionAnimator(RobotPtr robot);

    void PlayTransitionAnimation(SpeedSliderSegment segment);
    /// The lively idle, or the keep-alive one while the head moves or the robot sits on its charger.
    void AllowIdleAnimation(bool allow);
    /// Removes the idles that it pushed; no completion reaches it afterwards.
    void CleanUp();
    QString ToString() const;

    SpeedSliderSegment CurrentSegment() const { return _currentDriveSpeedSegment; }
    TransitionAnimationState CurrentState() const { return _currentAnimationState; }
    const std::vector<AnimationTrigger>& IdleAnimationStack() const { return _idleAnimationStack; }

    Event<> OnTurboTransitionAnimationStarted;
    /// Only when the turbo start ended well and turbo is still wanted.
    Event<> OnTurboTransitionAnimationFinished;

private:
    void PlayOutAnimation(SpeedSliderSegment leaving, SpeedSliderSegment entering);
    void PlayInAnimation(SpeedSliderSegment entering);
    void SetDrivingAnimation(SpeedSliderSegment segment);
    void UpdateDroneModeIdleAnimation();
    void PushIdleAnimation(AnimationTrigger trigger);
    void RemoveIdleAnimations();
    void Play(AnimationTrigger trigger, bool isIn);
    void HandleInAnimationFinished(bool succeeded);
    void HandleOutAnimationFinished(bool succeeded);
    void UpdateDebugStringAndSendLum(const QString& tag);

    RobotPtr _robotToAnimate;
    SpeedSliderSegment _currentDriveSpeedSegment = SpeedSliderSegment::Neutral;
    SpeedSliderSegment _targetDriveSpeedSegment = SpeedSliderSegment::Neutral;
    TransitionAnimationState _currentAnimationState = TransitionAnimationState::NONE;
    std::vector<AnimationTrigger> _idleAnimationStack;
    bool _allowIdleAnimation = true;
    QString _debugString;
};

TUMBO_ENUM_NAMES(DroneModeTransitionAnimator::TransitionAnimationState, IN, OUT, NONE)

} // namespace Quor::Tumbo
