#pragma once

#include "messages/shared/AnimationEnums.h"

#include <QObject>

namespace Quor::Tumbo {

class BadLightAlertConroller;
class GuardDogController;
class IRobot;

/// Switches the robot's free play, and with it what only free play shows. On the way back to the hub screen the robot
/// first plays the get-out of the challenge that it has left.
class HubFreeplay : public QObject {
public:
    /// The hub's template sets the controllers after construction, so this keeps references to the hub's pointers.
    HubFreeplay(BadLightAlertConroller* const& badLightAlerts, GuardDogController* const& guardDog)
        : _badLightAlerts(badLightAlerts), _guardDog(guardDog) {}

    void Start();
    void Stop();
    /// For the hub screen as it opens: resets the robot, and starts free play after the get-out, if it is allowed.
    void TransitionTo();
    /// The free play activity comes back while the challenge's end shows.
    void ResumeActivity();
    void AllowUI(bool allow);

    /// What the challenge that has loaded plays when it is left.
    void SetChallengeGetOut(AnimationTrigger trigger) { _challengeGetOutAnimTrigger = trigger; }
    void CancelCallbacks(IRobot& robot);

private:
    void PlayChallengeGetOut();
    void HandleChallengeGetOutComplete();

    BadLightAlertConroller* const& _badLightAlerts;
    GuardDogController* const& _guardDog;
    AnimationTrigger _challengeGetOutAnimTrigger = AnimationTrigger::Count;
};

} // namespace Quor::Tumbo
