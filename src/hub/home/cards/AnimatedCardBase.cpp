/*
 * Switches a card between active and inactive by asking on each update whether it has the focus,
 * and calls the matching hook of the derived card. It also holds the tween and random helpers that
 * the cartoons share.
 */
#include "hub/home/cards/AnimatedCardBase.h"

#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <vector>

namespace Quor::Tumbo {

Tween AnimatedCardBase::MoveTo(QQuickItem* item, QPointF position, float seconds, Ease::Type ease) {
    return Tween::AnchoredMove(item, position, seconds).SetEase(ease);
}

// Both lambdas keep a reference to the value, so it must live as long as the owner, best as its
// member.
Tween AnimatedCardBase::TweenValue(const QObject* owner, float& value, float to, float seconds, Ease::Type ease) {
    return Tween::To({owner, [&value] { return value; }}, {owner, [&value](float next) { value = next; }}, to, seconds)
        .SetEase(ease);
}

// With a count of 3 and 1 taken, the choice is between 0 and 2. If nothing is free the result is
// 0, even if 0 is taken.
int AnimatedCardBase::RandomIndexExcept(int count, std::initializer_list<int> taken) {
    std::vector<int> free;
    for (int index = 0; index < count; ++index)
        if (std::ranges::find(taken, index) == taken.end())
            free.push_back(index);
    return free.empty() ? 0 : free[std::size_t(Random::Range(0, int(free.size())))];
}

bool AnimatedCardBase::IsCardActiveInCarousel() const {
    return _onboardingActive || _carouselIndex == TumboCarouselButtonManager::ActiveButtonIndex();
}

// The new state is stored before the signal and the hook, so both see it. The hook runs even if
// the state is unchanged, which Start relies on to put a card into its calm pose.
void AnimatedCardBase::SetState(State state) {
    _state = state;
    emit stateChanged();
    if (state == State::Active)
        StartActiveState();
    else
        StartInactiveState();
}

void AnimatedCardBase::Start() {
    _timer = TimerUtil();
    SetState(State::Inactive);
}

void AnimatedCardBase::Update() {
    _timer.Update(Time::Delta());
    const bool focused = IsCardActiveInCarousel();
    if (_state == State::Inactive && focused)
        SetState(State::Active);
    else if (_state == State::Active && !focused)
        SetState(State::Inactive);
}

} // namespace Quor::Tumbo
