#include "ui/inputs/TumboStickySlider.h"

namespace Quor::Tumbo {

TumboStickySlider::TumboStickySlider(QQuickItem* parent) : Slider(parent) {
    connect(this, &Slider::interactableChanged, this, &TumboStickySlider::HandleInteractableChanged);
}

void TumboStickySlider::OnPointerDown() {
    _isReleaseForced = false;
    Slider::OnPointerDown();
}

void TumboStickySlider::OnDrag() {
    if (!_isReleaseForced)
        Slider::OnDrag();
}

void TumboStickySlider::HandleInteractableChanged() {
    // A control that is switched off hears no release, so the finger that held it is let go now.
    if (!Interactable() && IsPointerDown())
        _isReleaseForced = true;
}

void TumboStickySlider::Update() {
    if (_sliderValueDecayRate == 0 || IsHeld() || IsNearRestingState())
        return;
    const float next = _restingSliderValue + (Value() - _restingSliderValue) * _sliderValueDecayRate;
    // Rounding stalls the decay a few steps short of the resting value.
    SetValue(_snapBackInstantly || next == Value() ? _restingSliderValue : next);
}

} // namespace Quor::Tumbo
