#pragma once

// Small components that each give their parent one piece of motion or finish.

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Quor::Tumbo {

class Material;

/// Turns its parent.
class Spinner : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    /// Degrees a second, counter-clockwise.
    Q_PROPERTY(float spinSpeed MEMBER _spinSpeed)

private:
    void Update() override;

    float _spinSpeed = 0;
};

/// Fills its parent, an image, each time it is shown.
class FillTweenAnim : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float duration_sec MEMBER _duration_sec)
    Q_PROPERTY(float delay_sec MEMBER _delay_sec)
    Q_PROPERTY(float startFillAmount MEMBER _startFillAmount)
    Q_PROPERTY(float targetFillAmount MEMBER _targetFillAmount)

protected:
    void OnEnable() override;

private:
    float _duration_sec = 0;
    float _delay_sec = 0;
    float _startFillAmount = 0;
    float _targetFillAmount = 1;
    Tween _tween;
};

/// Blurs its parent, an image.
class BlurFilter : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void SetSpread();

    Material* _material = nullptr;
};

} // namespace Quor::Tumbo
