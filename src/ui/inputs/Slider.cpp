/*
 * Turns the pointer's place along the item into a share of the range. Pointer, code and range
 * changes all end in one setter, which rounds, clamps and reports only a value that differs.
 */
#include "ui/inputs/Slider.h"

#include "platform/input/CanvasGroup.h"

namespace Quor::Tumbo {

Slider::Slider(QQuickItem* parent) : PointerArea(parent) {
    setKeepMouseGrab(true); // or a scroll view around it would take its drags
}

void Slider::SetValue(float value) {
    // Rounding comes before clamping, so a fractional bound can still be reached. The inner max
    // keeps the bounds in order, as std::clamp requires: a range from 5 to 1 gives 5.
    if (isComponentComplete()) // a template may give the value before the range
        value = std::clamp(_wholeNumbers ? std::nearbyint(value) : value, _minValue, std::max(_minValue, _maxValue));
    if (std::exchange(_value, value) == value)
        return;
    emit changed();
    onValueChanged(value);
}

float Slider::NormalizedValue() const {
    return _maxValue > _minValue ? (_value - _minValue) / (_maxValue - _minValue) : 0;
}

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    SetValue(_value);
    emit changed();
}

void Slider::SetInteractable(bool isInteractable) {
    if (std::exchange(_interactable, isInteractable) != isInteractable)
        emit interactableChanged();
}

void Slider::SetSpriteState(SpriteState* state) {
    if (std::exchange(_spriteState, state) != state)
        emit spriteStateChanged();
}

void Slider::componentComplete() {
    PointerArea::componentComplete();
    // Values given while loading were stored as they came; now that the range is known, they are
    // fitted into it.
    SetValue(_value);
}

void Slider::FollowPointer() {
    const qreal length = (_isVertical ? height() : width()) - 2 * _inset;
    // With a width of 220 and an inset of 10, a pointer at 60 gives 50 / 200 = 0.25. Beyond the
    // ends the share leaves 0 to 1, and SetValue clamps the result.
    const qreal along = _isVertical ? height() - PointerPosition().y() : PointerPosition().x();
    if (length > 0 && _interactable && CanvasGroup::IsInteractable(this))
        SetNormalizedValue(float((along - _inset) / length));
}

} // namespace Quor::Tumbo
