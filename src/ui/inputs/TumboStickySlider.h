#pragma once

#include "ui/inputs/Slider.h"

namespace Quor::Tumbo {

/// A slider that springs back to a resting value when it is let go. Give it the range 0 to 1.
class TumboStickySlider : public Slider {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float restingSliderValue MEMBER _restingSliderValue NOTIFY restingSliderValueChanged)
    /// The share of the way that is left after each frame. At 0 it never returns, not even instantly.
    Q_PROPERTY(float sliderValueDecayRate MEMBER _sliderValueDecayRate)
    Q_PROPERTY(bool snapBackInstantly MEMBER _snapBackInstantly)

public:
    void SetToRest() { SetValue(_restingSliderValue); }
    void ForceTrigger() { onValueChanged(Value()); }
    bool IsNearRestingState() const { return NormalizedValue() == _restingSliderValue; }

signals:
    void restingSliderValueChanged();

private:
    void Update() override;

    float _restingSliderValue = 0;
    float _sliderValueDecayRate = 0.9f;
    bool _snapBackInstantly = true;
};

} // namespace Quor::Tumbo
