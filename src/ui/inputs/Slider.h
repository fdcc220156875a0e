#pragma once

#include "platform/input/PointerArea.h"
#include "ui/inputs/SpriteState.h"

#include <QPointer>

namespace Quor::Tumbo {

/// A value in a range, which follows the finger from left to right or from bottom to top. `ValueSlider` is its usual
/// look.
class Slider : public PointerArea {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderBase)
    Q_PROPERTY(float value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(float normalizedValue READ NormalizedValue NOTIFY changed)
    Q_PROPERTY(float minValue READ MinValue WRITE SetMinValue NOTIFY changed)
    Q_PROPERTY(float maxValue READ MaxValue WRITE SetMaxValue NOTIFY changed)
    Q_PROPERTY(bool wholeNumbers MEMBER _wholeNumbers)
    Q_PROPERTY(bool vertical MEMBER _isVertical NOTIFY shapeChanged)
    /// How far from each end of the item the range ends: half of the handle.
    Q_PROPERTY(qreal inset MEMBER _inset NOTIFY shapeChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    /// What the handle shows, by its state; the face's own look without one.
    Q_PROPERTY(Quor::Tumbo::SpriteState* spriteState READ GetSpriteState WRITE SetSpriteState NOTIFY spriteStateChanged)

public:
    explicit Slider(QQuickItem* parent = nullptr);

    float Value() const { return _value; }
    /// Clamped to the range.
    void SetValue(float value);
    /// 0 to 1 across the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float share) { SetValue(std::lerp(_minValue, _maxValue, share)); }

    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { SetRange(value, _maxValue); }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { SetRange(_minValue, value); }
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool isInteractable);
    SpriteState* GetSpriteState() const { return _spriteState; }
    void SetSpriteState(SpriteState* state);

    /// For every real change, also one by code.
    Event<float> onValueChanged;

signals:
    void changed();
    void shapeChanged();
    void interactableChanged();
    void spriteStateChanged();

protected:
    void componentComplete() override;
    void OnPointerDown() override { FollowPointer(); }
    void OnDrag() override { FollowPointer(); }

private:
    void SetRange(float minValue, float maxValue);
    void FollowPointer();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    bool _isVertical = false;
    bool _interactable = true;
    qreal _inset = 0;
    QPointer<SpriteState> _spriteState;
};

} // namespace Quor::Tumbo
