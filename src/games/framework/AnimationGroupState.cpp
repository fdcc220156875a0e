/*
 * Sends one robot animation on entry and passes its result on to the owner's handler.
 */
#include "games/framework/AnimationGroupState.h"

#include "robot/IRobot.h"

namespace Quor::Tumbo {

void AnimationGroupState::Enter() {
    State::Enter();
    // Without a robot nothing is sent, and the handler is not called.
    if (const RobotPtr robot = CurrentRobot())
        robot->SendAnimationTrigger(_animationTrigger, {Life(), [this](bool success) { HandleAnimationDone(success); }},
                                    QueueActionPosition::NOW);
}

void AnimationGroupState::HandleAnimationDone(bool success) {
    if (_animationFinishedCallback)
        _animationFinishedCallback(success);
}

} // namespace Quor::Tumbo
