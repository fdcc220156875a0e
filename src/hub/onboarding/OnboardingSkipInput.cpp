/*
 * Counts taps that end inside this item and fires the event on the fifth of a quick run.
 */
#include "hub/onboarding/OnboardingSkipInput.h"

#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"

namespace Quor::Tumbo {

void OnboardingSkipInput::Update() {
    const std::vector<Input::Touch> touches = Input::Touches();
    const auto isTapHere = [this](const Input::Touch& touch) {
        return touch.phase == Input::Touch::Phase::Ended &&
               contains(mapFromItem(PhoneScreen::Get().Canvas(), touch.position));
    };
    if (std::ranges::none_of(touches, isTapHere)) // at most one tap counts in a frame
        return;
    // A tap after the deadline starts again at 1. Each tap renews the 0.8 seconds, so five may
    // spread over 3.2.
    _numTaps = _reset.HasPassed() ? 1 : _numTaps + 1;
    _reset = Deadline(kSecondsBeforeReset);
    if (_numTaps == kNumTapsToEnable) {
        _numTaps = 0;
        OnToggleSkipOnboarding();
    }
}

} // namespace Quor::Tumbo
