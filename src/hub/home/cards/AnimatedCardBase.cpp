#include "hub/home/cards/AnimatedCardBase.h"

#include "hub/home/carousel/TumboCarouselButtonManager.h"
#include "platform/core/Time.h"

namespace Quor::Tumbo {

bool AnimatedCardBase::IsCardActiveInCarousel() const {
    return _onboardingActive || _carouselIndex == TumboCarouselButtonManager::ActiveButtonIndex();
}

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
