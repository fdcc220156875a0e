/*
 * A change hands the upper image's sprite and the last requested tint to the lower image, then
 * fades the new pair in on the upper one and hides the lower when the tween completes.
 */
#include "ui/dialogs/BackgroundColorController.h"

#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

void BackgroundColorController::SetBackgroundColor(BackgroundColor baseColor, Color tintColor) {
    if (IsDestroyed())
        return;
    // Left running, the old tween would go on setting the alpha and hide the lower image too
    // early.
    CleanUpTransitionTween();

    _fromBackgroundImage->setVisible(true);
    _fromBackgroundImage->SetSprite(_toBackgroundImage->Sprite());
    _fromBackgroundImage->SetColor(std::exchange(_targetTintColor, tintColor));
    _toBackgroundImage->SetSprite(GetSpriteBasedOnColor(baseColor));
    _toBackgroundImage->SetColor(tintColor.WithAlpha(0));

    _transitionTween = Tween::Value(0, 1, _backgroundColorTransition_sec, {_toBackgroundImage, &TumboImage::SetAlpha})
                           .SetEase(UIDefaultTransitionSettings::Instance().FadeInEasing())
                           .OnComplete({this, [this] { _fromBackgroundImage->setVisible(false); }});
}

QUrl BackgroundColorController::GetSpriteBasedOnColor(BackgroundColor color) const {
    const QList<QUrl> sprites{_yellowBGGradient, _boneBGGradient, _beigeBGGradient, _tintMeBGGradient};
    // The enum's value is the index, so Beige (2) gives the third entry; a value out of range
    // gives an empty URL.
    return sprites.value(int(color));
}

} // namespace Quor::Tumbo
