#pragma once

#include "platform/math/Curve.h"
#include "ui/images/TumboImage.h"
#include "ui/meters/NeedsMeterParticleScroller.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

/// The icon that belongs to a needs meter, and how a screen may dim it. The meter itself leaves it alone.
class NeedsIconData : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(Quor::Tumbo::TumboImage* needsIcon MEMBER NeedsIcon)
    Q_PROPERTY(QColor normalColor MEMBER NormalColor)
    Q_PROPERTY(QColor dimColor MEMBER DimColor)
    Q_PROPERTY(float dimMeterThreshold MEMBER DimMeterThreshold)

public:
    TumboImage* NeedsIcon = nullptr;
    Color NormalColor;
    Color DimColor;
    float DimMeterThreshold = 0;
};

/// The meter of one need. It eases to its target in a colour that tells whether it rises or falls, and flashes when a
/// rise is complete. `NeedBar` is its usual look.
class NeedsMeter : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::NeedsIconData* needsIconData READ IconData CONSTANT)
    /// The fill that is seen.
    Q_PROPERTY(Quor::Tumbo::TumboImage* imageFillGlow MEMBER _imageFillGlow REQUIRED)
    /// Its fill amount carries the value, and its fill method says how the end caps move.
    Q_PROPERTY(Quor::Tumbo::TumboImage* imageFillMask MEMBER _imageFillMask REQUIRED)
    /// Each is authored where the fill begins, and rides on its edge.
    Q_PROPERTY(QQmlListProperty<Quor::Tumbo::TumboImage> imageEndCaps READ EndCapList)
    Q_PROPERTY(Quor::Tumbo::TumboImage* imageBurst MEMBER _imageBurst REQUIRED)
    Q_PROPERTY(Quor::Tumbo::NeedsMeterParticleScroller* constantParticles MEMBER _constantParticles)
    /// The fill amounts that stand for the values 0 and 1.
    Q_PROPERTY(float maskFillMin MEMBER _maskFillMin)
    Q_PROPERTY(float maskFillMax MEMBER _maskFillMax)
    Q_PROPERTY(float glowFillMin MEMBER _glowFillMin)
    Q_PROPERTY(float glowFillMax MEMBER _glowFillMax)
    Q_PROPERTY(float glowFillSnapValueIfAtMax MEMBER _glowFillSnapValueIfAtMax)
    Q_PROPERTY(float hideCapsUnderValue MEMBER _hideCapsUnderValue)
    Q_PROPERTY(float hideCapsOverValue MEMBER _hideCapsOverValue)
    Q_PROPERTY(float fillTime_sec MEMBER _fillTime_sec)
    Q_PROPERTY(float burstTime_sec MEMBER _burstTime_sec)
    /// The burst goes from the off colour (0) to the on colour (1) along the curve.
    Q_PROPERTY(QColor offColor MEMBER _offColor)
    Q_PROPERTY(QColor onColor MEMBER _onColor)
    Q_PROPERTY(QVariantList burstCurve MEMBER _burstCurve)
    Q_PROPERTY(QColor normalColor MEMBER _normalColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor decreasingColor MEMBER _decreasingColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor increasingColor MEMBER _increasingColor NOTIFY colorsChanged)

public:
    /// Empties the meter, the first time only.
    void Initialize();
    void SetTargetAndAnimate(float target);
    void SetValueInstant(float target);

    /// What is shown now, from 0 to 1.
    float CurrentValue() const;
    void SetCurrentValue(float value);
    float TotalFillPortion() const { return _maskFillMax - _maskFillMin; }
    NeedsIconData* IconData() { return &_needsIconData; }

signals:
    void colorsChanged();

protected:
    void Start() override { Initialize(); }

private:
    void Update() override;
    QQmlListProperty<TumboImage> EndCapList() { return {this, &_imageEndCaps}; }
    void SetTarget(float target);
    void StepFill();
    void StepBurst();
    void SetBurstColor(Color color);
    void PlaceEndCaps();
    void PlaceEndCap(TumboImage* cap) const;

    NeedsIconData _needsIconData;
    TumboImage* _imageFillGlow = nullptr;
    TumboImage* _imageFillMask = nullptr;
    QList<TumboImage*> _imageEndCaps;
    TumboImage* _imageBurst = nullptr;
    NeedsMeterParticleScroller* _constantParticles = nullptr;
    float _maskFillMin = 0;
    float _maskFillMax = 1;
    float _glowFillMin = 0;
    float _glowFillMax = 1;
    float _glowFillSnapValueIfAtMax = 1;
    float _hideCapsUnderValue = 0.01f;
    float _hideCapsOverValue = 0.99f;
    float _fillTime_sec = 1;
    float _burstTime_sec = 1;
    Color _offColor = Color::Clear();
    Color _onColor = Color::White();
    Curve _burstCurve;
    Color _normalColor = Color::White();
    Color _decreasingColor = Color::White();
    Color _increasingColor = Color::White();

    float _animStartValue = 0;
    float _targetValue = 0;
    float _fillTimer = 0;
    float _burstTimer = 0;
    bool _initialized = false;
};

} // namespace Quor::Tumbo
