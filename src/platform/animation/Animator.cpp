/*
 * Runs a state machine in which each late update advances the current state's clock, fires due
 * events, tells its behaviours and then follows a request or an open transition. `_visit` stands
 * for one stay in a state. Callbacks may end or replace it, so code that calls out compares
 * `_visit` afterwards with the pointer it held before. A state starts in two steps: `Begin` starts
 * the animation, and `Announce` sends `OnStateEnter`.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Lum.h"

namespace Quor::Tumbo {

// Only notes the wish; the change happens in a later `LateUpdate` or `OnEnable`. The last valid
// name wins, and an unknown one leaves an earlier request standing.
void Animator::Play(const QString& stateName) {
    if (AnimatorState* state = FindState(stateName))
        _requested = state;
    else
        Lum::Error("Animator.Play", "There is no state named " + stateName);
}

// An unset parameter reads as 0, so a condition that wants 0 holds before anyone sets it.
int Animator::GetInteger(const QString& name) const {
    const auto parameter = _parameters.find(name);
    return parameter != _parameters.end() ? parameter->second.value : 0;
}

void Animator::SetFrozen(bool frozen) {
    if (std::exchange(_isFrozen, frozen) == frozen)
        return;
    if (_visit)
        _visit->state->PauseAnimation(frozen);
    emit frozenChanged();
}

void Animator::SetController(AnimatorController* controller) {
    if (_controller == controller)
        return;
    _controller = controller;
    // The request points to a state of the previous holder, so it must not outlive the switch.
    _requested = nullptr;
    if (const auto visit = std::exchange(_visit, nullptr))
        visit->state->StopAnimation(false);
    if (IsActiveAndEnabled())
        OnEnable();
    emit controllerChanged();
}

void Animator::Awake() {
    for (const AnimatorTransition* transition : findChildren<AnimatorTransition*>()) {
        if (!HasState(transition->to))
            Lum::Error("Animator.Awake", "A transition leads to the unknown state " + transition->to);
    }
}

// The animation starts now, so that no frame shows the items unanimated. The behaviours hear of it in the late update,
// when the animator's owner has had its `Start`.
void Animator::OnEnable() {
    // A `Play` made while disabled wins over the first state. Without any states `value(0)` is
    // null and nothing begins.
    if (AnimatorState* first = _requested ? std::exchange(_requested, nullptr) : States().value(0))
        Begin(first);
}

void Animator::OnDisable() {
    if (const auto visit = std::exchange(_visit, nullptr))
        visit->state->StopAnimation(false);
    // Unused triggers are forgotten, while plain integers survive until the animator is enabled
    // again.
    std::erase_if(_parameters, [](const auto& parameter) { return parameter.second.isTrigger; });
    _requested = nullptr;
    _info = {};
    emit currentStateChanged();
}

void Animator::LateUpdate() {
    if (!_visit || _isFrozen)
        return;
    _visit->isAnnounced ? Advance() : Announce();
    // A callback may have ended the visit or begun another, which then waits for the next update
    // to be announced.
    if (!_visit || !_visit->isAnnounced)
        return;
    // A request goes before transitions, which are then not examined and keep their triggers.
    if (AnimatorState* next = _requested ? std::exchange(_requested, nullptr) : TakeTransition())
        ChangeTo(next);
}

void Animator::Begin(AnimatorState* state) {
    const auto fromAnyState = StateHolder().findChildren<AnimatorTransition*>(Qt::FindDirectChildrenOnly);
    _visit = std::make_shared<Visit>(
        Visit{state, state->Parts<StateBehavior>(), state->Parts<AnimatorEvent>(), state->Parts<AnimatorTransition>()});
    // Transitions from any state are put in front, so they win over the state's own when both are
    // open.
    _visit->transitions.insert(_visit->transitions.begin(), fromAnyState.begin(), fromAnyState.end());
    // Stable, so events with equal times keep their given order.
    std::ranges::stable_sort(_visit->pendingEvents, {}, &AnimatorEvent::time);
    _info = {state->Name(), state->Length(), 0};
    state->StartAnimation();
    if (_isFrozen)
        state->PauseAnimation(true);
    emit currentStateChanged();
}

void Animator::Announce() {
    _visit->isAnnounced = true;
    Tell(&StateBehavior::OnStateEnter);
}

void Animator::Advance() {
    const auto visit = _visit;
    // Unscaled, like the QML animation that it keeps step with.
    visit->seconds += Time::UnscaledDelta();
    const auto seconds = static_cast<float>(visit->seconds);
    // Not capped: 3 seconds into a length of 2 gives 1.5. A state without length counts as
    // finished at once.
    _info.normalizedTime = _info.length > 0 ? seconds / _info.length : 1;

    auto& pending = visit->pendingEvents;
    // One long frame can fire several events: at 0.5 seconds, those at 0.2 and 0.5 both go, in
    // that order. If a handler changes the visit, the rest are dropped.
    while (_visit == visit && !pending.empty() && pending.front()->time <= seconds) {
        const QString name = pending.front()->name;
        pending.erase(pending.begin());
        OnAnimationEvent(name);
    }
    if (_visit == visit)
        Tell(&StateBehavior::OnStateMove);
}

void Animator::ChangeTo(AnimatorState* state) {
    // False means that a behaviour has already changed the visit, so this change is given up.
    if (!Tell(&StateBehavior::OnStateExit))
        return;
    _visit->state->StopAnimation(_info.normalizedTime >= 1);
    Begin(state);
    // `Begin` emits `currentStateChanged`, and a listener may have ended the visit by now.
    if (_visit)
        Announce();
}

// Returns whether the visit outlasted the notices, and stops at the first behaviour that changes
// it. The copy of `_info` gives all of them the same values.
bool Animator::Tell(void (StateBehavior::*notice)(const AnimatorStateInfo&)) {
    const auto visit = _visit;
    const AnimatorStateInfo info = _info;
    return std::ranges::all_of(visit->behaviors, [&](StateBehavior* behavior) {
        (behavior->*notice)(info);
        return _visit == visit;
    });
}

AnimatorState* Animator::TakeTransition() {
    for (const AnimatorTransition* transition : _visit->transitions) {
        if (!IsOpen(*transition))
            continue;
        // Only the triggers that this transition names are used up; others wait for their own.
        std::erase_if(_parameters, [&](const auto& parameter) {
            return parameter.second.isTrigger && transition->when.contains(parameter.first);
        });
        return FindState(transition->to);
    }
    return nullptr;
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    // A transition without conditions waits for the end of the animation, or it would leave its
    // state at once.
    const bool waitsForEnd = transition.atEnd || transition.when.isEmpty();
    if (waitsForEnd && _info.normalizedTime < 1)
        return false;

    // A trigger is used up when its transition is taken, so it may restart its own state without
    // doing so in each frame.
    bool usesTrigger = false;
    for (const auto [name, wanted] : transition.when.asKeyValueRange()) {
        if (GetInteger(name) != wanted.toInt())
            return false;
        usesTrigger = usesTrigger || IsTrigger(name);
    }
    // A condition that stays true would otherwise restart its own state in every frame.
    return waitsForEnd || usesTrigger || transition.to != _info.name;
}

bool Animator::IsTrigger(const QString& name) const {
    const auto parameter = _parameters.find(name);
    return parameter != _parameters.end() && parameter->second.isTrigger;
}

const QObject& Animator::StateHolder() const {
    return _controller ? *static_cast<const QObject*>(_controller.data()) : *this;
}

QList<AnimatorState*> Animator::States() const {
    return StateHolder().findChildren<AnimatorState*>(Qt::FindDirectChildrenOnly);
}

// Searches the holder's direct children on each call; of two states with one name the first is
// found.
AnimatorState* Animator::FindState(const QString& name) const {
    const QList<AnimatorState*> states = States();
    const auto found = std::ranges::find(states, name, &AnimatorState::Name);
    return found != states.end() ? *found : nullptr;
}

} // namespace Quor::Tumbo
