/*
 * Sweeps a coloured band with a text across the screen in three moves that form a single tween.
 * The band's container is hidden except during a sweep, and _bannerTween holds the running sweep
 * so that a new one or the object's destruction can stop it.
 */
#include "games/screen/widgets/Banner.h"

#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "robot/audio/PlaySound.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"

namespace Quor::Tumbo {

void Banner::Init() {
    SetSiblingIndex(this, 0);
    _bannerContainer->setVisible(false);
}

void Banner::PaintAhead(const std::vector<Color>& colors) {
    // The band's colour is put back at the end, so the call leaves it as it was.
    const Color shown = _bannerGraphic->GetColor();
    for (const Color color : colors) {
        _bannerGraphic->SetColor(color);
        _bannerGraphic->PaintAhead();
    }
    _bannerGraphic->SetColor(shown);
}

void Banner::PlayBannerAnimation(const QString& textToDisplay, Callback<void()> animationEndCallback,
                                 float customSlowDurationSeconds, bool playSound) {
    PlayBannerAnimation(textToDisplay, UIColorPalette::DefaultBannerColor(), std::move(animationEndCallback),
                        customSlowDurationSeconds, playSound);
}

void Banner::PlayBannerAnimation(const QString& textToDisplay, Color bannerColor, Callback<void()> animationEndCallback,
                                 float customSlowDurationSeconds, bool playSound) {
    _bannerContainer->setVisible(true);
    _bannerGraphic->SetColor(bannerColor);
    // Only x is reset; the container keeps its height on the screen.
    SetLocalPosition(_bannerContainer, {_bannerLeftOffscreenLocalXPos, LocalPosition(_bannerContainer).y()});
    _bannerTextLabel->SetText(textToDisplay);

    const float slowSeconds =
        customSlowDurationSeconds == 0 ? _bannerSlowAnimationDurationSeconds : customSlowDurationSeconds;
    // With ends at -1000 and 1000 and the default distance and times, the band goes from -1000 to
    // -100 in 0.3 s, on to 0 in 0.75 s, and out to 1000 in 0.3 s.
    const float middle = (_bannerLeftOffscreenLocalXPos + _bannerRightOffscreenLocalXPos) / 2;
    // An earlier sweep left running would move the same container and hide it midway through this
    // one.
    _bannerTween.Kill();
    // The band is hidden before the caller's callback runs, so a callback that starts another
    // sweep does not have its new band hidden.
    _bannerTween =
        Tween::Sequence(this)
            .OnStart({this,
                      [this, playSound] {
                          if (playSound && _playSound)
                              _playSound->Play();
                      }})
            .Append(MoveTo(middle - _bannerSlowDistance, _bannerInOutAnimationDurationSeconds, Ease::OutQuad))
            .Append(MoveTo(middle, slowSeconds, Ease::Unset))
            .Append(MoveTo(_bannerRightOffscreenLocalXPos, _bannerInOutAnimationDurationSeconds, Ease::InQuad))
            .AppendCallback({this, [this] { _bannerContainer->setVisible(false); }})
            .AppendCallback(std::move(animationEndCallback));
}

Tween Banner::MoveTo(float x, float seconds, Ease::Type ease) const {
    return Tween::LocalMoveX(_bannerContainer, x, seconds).SetEase(ease);
}

} // namespace Quor::Tumbo
