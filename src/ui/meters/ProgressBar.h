#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// A filled bar that eases to each new target. `LoadingBar` is its usual look.
class ProgressBar : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* filledForegroundImage MEMBER _filledForegroundImage REQUIRED)
    Q_PROPERTY(bool useEndCap MEMBER _useEndCap)
    /// Rides on the end of the fill. Its parent's pivot must be where the fill begins.
    Q_PROPERTY(QQuickItem* endCap MEMBER _endCap)
    Q_PROPERTY(QColor normalColor MEMBER _normalColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor decreasingColor MEMBER _decreasingColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor increasingColor MEMBER _increasingColor NOTIFY colorsChanged)

public:
    static constexpr float kTweenDuration = 0.5f;

    /// What is shown now, from 0 to 1.
    float CurrentValue() const { return _filledForegroundImage->FillAmount(); }
    void SetCurrentValue(float value) { _filledForegroundImage->SetFillAmount(value); }

    /// A running tween keeps its start and its time, and heads for the new target.
    void SetTargetAndAnimate(float targetProgress);
    void AnimateToTarget() { _currentAnimState = BarAnimationState::TWEEN_MAIN; }
    void SetValueInstant(float targetProgress);
    /// Jumps to 0 without raising the event.
    void ResetProgress() { JumpTo(0); }

    /// The bar shows its target.
    Event<> ProgressUpdateCompleted;

signals:
    void colorsChanged();

protected:
    void Start() override;

private:
    enum class BarAnimationState { INIT, IDLE, TWEEN_MAIN };

    void Update() override;
    void SetTarget(float target);
    void JumpTo(float target);
    void RestAt(float value);
    float FilledWidth() const { return CurrentValue() * float(_filledForegroundImage->width()); }
    void PlaceEndCap();

    TumboImage* _filledForegroundImage = nullptr;
    bool _useEndCap = false;
    QQuickItem* _endCap = nullptr;
    Color _normalColor = Color::White();
    Color _decreasingColor = Color::White();
    Color _increasingColor = Color::White();

    float _animStartValue = 0;
    float _targetValue = 0;
    float _currentTweenTime_sec = 0;
    BarAnimationState _currentAnimState = BarAnimationState::INIT;
};

} // namespace Quor::Tumbo
