/*
 * Shows a value from 0 to 1 as the fill amounts of a mask and a glow, and moves it with two timers
 * that Update counts down. An animated target starts the fill timer; StepFill eases towards it
 * and, when a rise arrives, starts the burst timer, from which StepBurst makes the flash. The
 * shown value is kept nowhere but in the mask's fill amount, from which CurrentValue reads it
 * back.
 */
#include "ui/meters/NeedsMeter.h"

#include "platform/scene/Coordinates.h"
#include "ui/meters/MeterMath.h"

namespace Quor::Tumbo {
namespace {

using FillMethod = SpriteImage::FillMethod;

/// Where the edge of a radial fill points, in degrees counter-clockwise.
float EdgeAngle(const SpriteImage& image) {
    const FillMethod method = image.GetFillMethod();
    const float sweep = method == FillMethod::Radial90 ? 90 : method == FillMethod::Radial180 ? 180 : 360;
    const float base = method == FillMethod::Radial180 && image.FillOrigin() == 1 ? -180 : 0;
    // A counter-clockwise Radial180 fill with origin 1 at 0.25 gives -180 + 45 = -135 degrees.
    return base + (image.FillClockwise() ? -sweep : sweep) * image.FillAmount();
}

// Rotations add up along the parents, so theirs are taken off first: for 90 degrees beneath
// parents turned by 30 and 10, the item itself gets 50.
void SetWorldRotation(QQuickItem* item, float degrees) {
    for (const QQuickItem* above = item->parentItem(); above; above = above->parentItem())
        degrees -= LocalRotation(above);
    SetLocalRotation(item, degrees);
}

} // namespace

void NeedsMeter::Initialize() {
    // SetTarget also comes through here, so a value set before Start is not emptied again by it.
    if (std::exchange(_initialized, true))
        return;
    SetCurrentValue(0);
    SetBurstColor(_offColor);
    for (TumboImage* cap : std::as_const(_imageEndCaps)) {
        if (cap)
            cap->setVisible(false);
    }
}

void NeedsMeter::SetTargetAndAnimate(float target) {
    SetTarget(target);
    _burstTimer = 0;
    _fillTimer = _fillTime_sec;
    _animStartValue = CurrentValue();
}

void NeedsMeter::SetValueInstant(float target) {
    SetTarget(target);
    _animStartValue = _targetValue;
    _fillTimer = _burstTimer = 0;
    SetCurrentValue(_targetValue);
    SetBurstColor(_offColor);
    PlaceEndCaps();
}

float NeedsMeter::CurrentValue() const {
    // An empty or reversed range cannot be inverted, so the meter then counts as full.
    if (TotalFillPortion() <= 0)
        return 1;
    return Math::InverseLerp(_maskFillMin, _maskFillMax, _imageFillMask->FillAmount());
}

void NeedsMeter::SetCurrentValue(float value) {
    _imageFillMask->SetFillAmount(Math::Lerp(_maskFillMin, _maskFillMax, value));
    const float glowFill = Math::Lerp(_glowFillMin, _glowFillMax, value);
    _imageFillGlow->SetFillAmount(value >= 1 || glowFill >= _glowFillMax ? _glowFillSnapValueIfAtMax : glowFill);
    _imageFillGlow->setVisible(value > 0);
}

void NeedsMeter::Update() {
    // The fill goes first, so a rise that arrives begins its burst in the same frame.
    if (_fillTimer > 0)
        StepFill();
    if (_burstTimer > 0)
        StepBurst();
}

void NeedsMeter::SetTarget(float target) {
    Initialize();
    _targetValue = MeterMath::ClampTarget(target, "NeedsMeter.SetTarget.OutOfRange");
}

void NeedsMeter::StepFill() {
    // The start was read back from the mask, so an unchanged level may differ from it by a rounding error.
    const bool isMoving = !Math::Approximately(_animStartValue, _targetValue);
    const bool isRising = isMoving && _animStartValue < _targetValue;
    _fillTimer = isMoving ? std::max(_fillTimer - Time::Delta(), 0.f) : 0;
    const bool hasArrived = _fillTimer == 0;

    // Arrival sets the target itself, free of rounding. Halfway in time from 0.2 to 0.6, the
    // easing already gives 0.5.
    SetCurrentValue(hasArrived ? _targetValue
                               : MeterMath::EaseOutQuad(_fillTime_sec - _fillTimer, _animStartValue,
                                                        _targetValue - _animStartValue, _fillTime_sec));
    // The caps follow the fill amounts, so these must be set before.
    PlaceEndCaps();
    SetBurstColor(_offColor);
    if (_constantParticles)
        _constantParticles->SetFillValue(_imageFillMask->FillAmount());

    _imageFillGlow->SetColor(hasArrived ? _normalColor : isRising ? _increasingColor : _decreasingColor);
    if (hasArrived && isRising)
        _burstTimer = _burstTime_sec;
}

void NeedsMeter::StepBurst() {
    _burstTimer = std::max(_burstTimer - Time::Delta(), 0.f);
    const float progress = 1 - Math::Clamp01(_burstTimer / _burstTime_sec);
    SetBurstColor(Math::Lerp(_offColor, _onColor, _burstCurve.Evaluate(progress)));
}

void NeedsMeter::SetBurstColor(Color color) {
    _imageBurst->SetColor(color);
    for (TumboImage* cap : std::as_const(_imageEndCaps)) {
        if (cap)
            cap->SetColor(color);
    }
}

void NeedsMeter::PlaceEndCaps() {
    const bool areShown = CurrentValue() >= _hideCapsUnderValue && CurrentValue() <= _hideCapsOverValue;
    for (TumboImage* cap : std::as_const(_imageEndCaps)) {
        if (!cap)
            continue;
        cap->setVisible(areShown);
        if (areShown)
            PlaceEndCap(cap);
    }
}

void NeedsMeter::PlaceEndCap(TumboImage* cap) const {
    // With origin 1 the offset is negative: a half-full glow 200 wide puts the cap at -100.
    const float share = _imageFillGlow->FillAmount() * (_imageFillGlow->FillOrigin() == 1 ? -1.f : 1.f);
    const QPointF position = AnchoredPosition(cap);
    switch (_imageFillMask->GetFillMethod()) {
    case FillMethod::Horizontal:
        return SetAnchoredPosition(cap, {share * _imageFillGlow->width(), position.y()});
    case FillMethod::Vertical:
        return SetAnchoredPosition(cap, {position.x(), share * _imageFillGlow->height()});
    default:
        return SetWorldRotation(cap, EdgeAngle(*_imageFillMask));
    }
}

} // namespace Quor::Tumbo
