#include "hub/onboarding/OnboardingSkipInput.h"

#include "platform/input/Input.h"
#include "platform/scene/PhoneScreen.h"

namespace Quor::Tumbo {

void OnboardingSkipInput::Update() {
    if (!Input::PrimaryWentUp() || !contains(mapFromItem(PhoneScreen::Get().Canvas(), Input::PointerPosition())))
        return;
    _numTaps = _reset.HasPassed() ? 1 : _numTaps + 1;
    _reset = Deadline(kSecondsBeforeReset);
    if (_numTaps == kNumTapsToEnable) {
        _numTaps = 0;
        OnToggleSkipOnboarding();
    }
}

} // namespace Quor::Tumbo
