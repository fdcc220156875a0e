/*
 * Eases the fill of an image towards a target, frame by frame, and tints it by direction while it
 * moves. Setting a target only changes the state; Update does the work until the time is up or the
 * target is reached. Both ways of arriving, tween and jump, end in RestAt, which leaves the bar
 * idle.
 */
#include "ui/meters/ProgressBar.h"

#include "platform/scene/Coordinates.h"
#include "ui/meters/MeterMath.h"

namespace Quor::Tumbo {

void ProgressBar::SetTargetAndAnimate(float targetProgress) {
    SetTarget(targetProgress);
    AnimateToTarget();
}

void ProgressBar::SetValueInstant(float targetProgress) {
    JumpTo(targetProgress);
    ProgressUpdateCompleted();
}

void ProgressBar::Start() {
    // A value set before Start has already left INIT and must not be put back to 0.
    if (_currentAnimState == BarAnimationState::INIT)
        RestAt(0);
    if (_useEndCap && !_endCap) {
        Lum::Warn("ProgressBar.Start", "UseEndCap enabled but EndCap is NULL");
        _useEndCap = false;
    }
    // PlaceEndCap leaves an unused cap alone, so it has to be hidden here.
    if (_endCap && (!_useEndCap || _endCap->width() > FilledWidth()))
        _endCap->setVisible(false);
}

void ProgressBar::Update() {
    if (_currentAnimState != BarAnimationState::TWEEN_MAIN)
        return;
    _currentTweenTime_sec = std::min(_currentTweenTime_sec + Time::Delta(), kTweenDuration);
    const float value =
        MeterMath::EaseOutQuad(_currentTweenTime_sec, _animStartValue, _targetValue - _animStartValue, kTweenDuration);

    // Rounding can keep the eased value from ever being the target, so the clock decides too.
    if (_currentTweenTime_sec < kTweenDuration && value != _targetValue) {
        SetCurrentValue(value);
        PlaceEndCap();
        _filledForegroundImage->SetColor(value < _targetValue ? _increasingColor : _decreasingColor);
        return;
    }
    RestAt(_targetValue);
    _filledForegroundImage->SetColor(_normalColor);
    // Raised last, so that a handler can start the next tween without RestAt putting it back to
    // idle.
    ProgressUpdateCompleted();
}

void ProgressBar::SetTarget(float target) {
    _targetValue = MeterMath::ClampTarget(target, "ProgressBar.SetTarget.OutOfRange");
}

void ProgressBar::JumpTo(float target) {
    SetTarget(target);
    RestAt(_targetValue);
}

void ProgressBar::RestAt(float value) {
    _animStartValue = value;
    _currentTweenTime_sec = 0;
    _currentAnimState = BarAnimationState::IDLE;
    SetCurrentValue(value);
    PlaceEndCap();
}

void ProgressBar::PlaceEndCap() {
    if (!_useEndCap || !_endCap)
        return;
    // With a bar 200 wide and a cap 10 wide, the cap shows from 0.05 up to, but not including, 1.
    const bool isShown = FilledWidth() >= _endCap->width() && CurrentValue() < 1;
    _endCap->setVisible(isShown);
    if (isShown)
        SetLocalPosition(_endCap, {FilledWidth(), LocalPosition(_endCap).y()});
}

} // namespace Quor::Tumbo
