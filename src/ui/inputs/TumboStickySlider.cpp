#include "ui/inputs/TumboStickySlider.h"

namespace Quor::Tumbo {

void TumboStickySlider::Update() {
    if (_sliderValueDecayRate == 0 || IsPointerDown() || IsNearRestingState())
        return;
    const float next = _restingSliderValue + (Value() - _restingSliderValue) * _sliderValueDecayRate;
    // Rounding stalls the decay a few steps short of the resting value.
    SetValue(_snapBackInstantly || next == Value() ? _restingSliderValue : next);
}

} // namespace Quor::Tumbo
