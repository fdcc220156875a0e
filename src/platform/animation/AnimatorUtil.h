#pragma once

#include "platform/animation/AnimatorState.h"
#include "platform/core/Event.h"

namespace Quor::Tumbo {

class Animator;

/// Reports when the state that it is written in starts and ends. The end comes once for each entry: when the first play
/// is complete, or when the state is left before that.
class AnimationEventStateMachineBehavior : public StateBehavior {
    Q_OBJECT
    QML_ELEMENT

public:
    using AnimationHandler = Callback<void(const AnimatorStateInfo&)>;

    Event<const AnimatorStateInfo&> OnAnyAnimationStarted;
    Event<const AnimatorStateInfo&> OnAnyAnimationEnded;

    void OnStateEnter(const AnimatorStateInfo& info) override;
    void OnStateMove(const AnimatorStateInfo& info) override;
    void OnStateExit(const AnimatorStateInfo& info) override;

private:
    void RaiseEndedOnce(const AnimatorStateInfo& info);

    bool _firedAnimationExitEvent = false;
};

/// Listens to every state of an animator that has an `AnimationEventStateMachineBehavior`. A null animator is ignored.
namespace AnimatorUtil {

using AnimationHandler = AnimationEventStateMachineBehavior::AnimationHandler;

void ListenForAnimationStart(const Animator* animator, const AnimationHandler& callback);
void StopListenForAnimationStart(const Animator* animator, const AnimationHandler& callback);
void ListenForAnimationEnd(const Animator* animator, const AnimationHandler& callback);
void StopListenForAnimationEnd(const Animator* animator, const AnimationHandler& callback);

} // namespace AnimatorUtil
} // namespace Quor::Tumbo
