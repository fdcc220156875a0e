/*
 * Holds two stacked images, four gradient URLs and the length of the fade, which QML sets, and
 * turns a colour choice with a tint into a transition between the images. The tween and the last
 * tint are kept from one change to the next, so that a new change can cut short the one before it.
 */
#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")

namespace Quor::Tumbo {

class TumboImage;

/// Cross-fades a screen's background between four gradients. The old one stays below until the new one is opaque.
class BackgroundColorController : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* fromBackgroundImage MEMBER _fromBackgroundImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* toBackgroundImage MEMBER _toBackgroundImage REQUIRED)
    Q_PROPERTY(QUrl yellowBGGradient MEMBER _yellowBGGradient)
    Q_PROPERTY(QUrl boneBGGradient MEMBER _boneBGGradient)
    Q_PROPERTY(QUrl beigeBGGradient MEMBER _beigeBGGradient)
    Q_PROPERTY(QUrl tintMeBGGradient MEMBER _tintMeBGGradient)
    Q_PROPERTY(float backgroundColorTransition_sec MEMBER _backgroundColorTransition_sec)

public:
    // The order must match the list in GetSpriteBasedOnColor, which is indexed by the value.
    enum class BackgroundColor { Yellow, Bone, Beige, TintMe };

    void SetBackgroundColor(BackgroundColor baseColor, Color tintColor = Color::White());
    QUrl GetSpriteBasedOnColor(BackgroundColor color) const;
    /// Stops the cross-fade where it is.
    void CleanUpTransitionTween() { _transitionTween.Kill(); }

private:
    TumboImage* _fromBackgroundImage = nullptr;
    TumboImage* _toBackgroundImage = nullptr;
    QUrl _yellowBGGradient;
    QUrl _boneBGGradient;
    QUrl _beigeBGGradient;
    QUrl _tintMeBGGradient;
    float _backgroundColorTransition_sec = 0;
    Tween _transitionTween;
    // The last tint asked for, with its own alpha, which the upper image's colour does not keep
    // during a fade.
    Color _targetTintColor;
};

} // namespace Quor::Tumbo
