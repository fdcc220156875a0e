#pragma once

#include "ui/inputs/Slider.h"

namespace Quor::Tumbo {

/// A slider that springs back to a resting value when it is let go. Give it the range 0 to 1. Made not interactable
/// while it is held, it counts as let go until the next press, so that a screen that switches its input off and on
/// again never finds it held.
class TumboStickySlider : public Slider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float restingSliderValue MEMBER _restingSliderValue NOTIFY restingSliderValueChanged)
    /// The share of the way that is left after each frame. At 0 it never returns, not even instantly.
    Q_PROPERTY(float sliderValueDecayRate MEMBER _sliderValueDecayRate)
    Q_PROPERTY(bool snapBackInstantly MEMBER _snapBackInstantly)

public:
    explicit TumboStickySlider(QQuickItem* parent = nullptr);

    void SetToRest() { SetValue(_restingSliderValue); }
    void ForceTrigger() { onValueChanged(Value()); }
    bool IsNearRestingState() const { return NormalizedValue() == _restingSliderValue; }
    /// Pressed by a finger that has not been let go or cut off.
    bool IsHeld() const { return IsPointerDown() && !_isReleaseForced; }

signals:
    void restingSliderValueChanged();

protected:
    void OnPointerDown() override;
    void OnDrag() override;

private:
    void Update() override;
    void HandleInteractableChanged();

    float _restingSliderValue = 0;
    float _sliderValueDecayRate = 0.9f;
    bool _snapBackInstantly = true;
    bool _isReleaseForced = false;
};

} // namespace Quor::Tumbo
