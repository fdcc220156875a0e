#pragma once

#include "games/framework/State.h"
#include "messages/shared/AnimationEnums.h"

#include <functional>

namespace Quor::Tumbo {

/// Plays one robot animation and tells its owner how it ended; the owner chooses the next state. A reaction that
/// interrupts the animation does not end the game.
class AnimationGroupState : public State {
public:
    using AnimationDoneHandler = std::function<void(bool success)>;

    AnimationGroupState(AnimationTrigger trigger, AnimationDoneHandler animationFinishedCallback)
        : _animationTrigger(trigger), _animationFinishedCallback(std::move(animationFinishedCallback)) {}

    void Enter() override;
    void Pause(PauseReason, ReactionTrigger) override {}

private:
    void HandleAnimationDone(bool success);

    AnimationTrigger _animationTrigger;
    AnimationDoneHandler _animationFinishedCallback;
};

} // namespace Quor::Tumbo
