/*
 * Turns the notices that a state gives its behaviour into a start event and an end event, and
 * subscribes one callback to all such behaviours of an animator. Move and exit share a flag, so
 * whichever comes first reports the end.
 */
#include "platform/animation/AnimatorUtil.h"

#include "platform/animation/Animator.h"

namespace Quor::Tumbo {

void AnimationEventStateMachineBehavior::OnStateEnter(const AnimatorStateInfo& info) {
    // Without this, a state entered a second time would never report its end.
    _firedAnimationExitEvent = false;
    OnAnyAnimationStarted(info);
}

void AnimationEventStateMachineBehavior::OnStateMove(const AnimatorStateInfo& info) {
    // At a length of 2 seconds, moves at 1.9, 2.1 and 2.2 seconds give 0.95, 1.05 and 1.1: the
    // second reports, the third finds the flag set.
    if (info.normalizedTime >= 1)
        RaiseEndedOnce(info);
}

void AnimationEventStateMachineBehavior::OnStateExit(const AnimatorStateInfo& info) {
    RaiseEndedOnce(info);
}

void AnimationEventStateMachineBehavior::RaiseEndedOnce(const AnimatorStateInfo& info) {
    // The flag is set before the handlers run, so a notice that they bring about cannot report the
    // end again.
    if (!std::exchange(_firedAnimationExitEvent, true))
        OnAnyAnimationEnded(info);
}

namespace AnimatorUtil {
namespace {

QList<AnimationEventStateMachineBehavior*> Reporters(const Animator* animator) {
    if (!animator)
        return {};
    return animator->GetBehaviors<AnimationEventStateMachineBehavior>();
}

} // namespace

void ListenForAnimationStart(const Animator* animator, const AnimationHandler& callback) {
    for (auto* reporter : Reporters(animator))
        reporter->OnAnyAnimationStarted += callback;
}

void StopListenForAnimationStart(const Animator* animator, const AnimationHandler& callback) {
    for (auto* reporter : Reporters(animator))
        reporter->OnAnyAnimationStarted -= callback;
}

void ListenForAnimationEnd(const Animator* animator, const AnimationHandler& callback) {
    for (auto* reporter : Reporters(animator))
        reporter->OnAnyAnimationEnded += callback;
}

void StopListenForAnimationEnd(const Animator* animator, const AnimationHandler& callback) {
    for (auto* reporter : Reporters(animator))
        reporter->OnAnyAnimationEnded -= callback;
}

} // namespace AnimatorUtil
} // namespace Quor::Tumbo
