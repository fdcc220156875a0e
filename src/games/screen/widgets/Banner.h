#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

Q_MOC_INCLUDE("robot/audio/PlaySound.h")
Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class PlaySound;
class TumboImage;
class TumboText;

/// A band with a text that sweeps across the screen: quickly in, slowly past the middle, quickly out.
class Banner : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* bannerContainer MEMBER _bannerContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* bannerGraphic MEMBER _bannerGraphic REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* bannerTextLabel MEMBER _bannerTextLabel REQUIRED)
    Q_PROPERTY(float bannerInOutAnimationDurationSeconds MEMBER _bannerInOutAnimationDurationSeconds)
    Q_PROPERTY(float bannerSlowAnimationDurationSeconds MEMBER _bannerSlowAnimationDurationSeconds)
    Q_PROPERTY(float bannerLeftOffscreenLocalXPos MEMBER _bannerLeftOffscreenLocalXPos)
    Q_PROPERTY(float bannerRightOffscreenLocalXPos MEMBER _bannerRightOffscreenLocalXPos)
    Q_PROPERTY(float bannerSlowDistance MEMBER _bannerSlowDistance)
    Q_PROPERTY(Quor::Tumbo::PlaySound* playSound MEMBER _playSound)

public:
    void Init();
    /// Paints the band in each of these colours while it is hidden, so that a sweep in one of them only shows it.
    void PaintAhead(const std::vector<Color>& colors);
    /// A slow time of exactly 0 stands for the authored one. Playing again restarts from the left, and the earlier
    /// sweep's callback never comes.
    void PlayBannerAnimation(const QString& textToDisplay, Callback<void()> animationEndCallback = {},
                             float customSlowDurationSeconds = 0, bool playSound = true);
    void PlayBannerAnimation(const QString& textToDisplay, Color bannerColor,
                             Callback<void()> animationEndCallback = {}, float customSlowDurationSeconds = 0,
                             bool playSound = true);

    /// Whether the band is on the screen, over whatever lies under it.
    bool Showing() const { return _bannerContainer && _bannerContainer->isVisible(); }

protected:
    void OnDestroy() override { _bannerTween.Kill(); }

private:
    Tween MoveTo(float x, float seconds, Ease::Type ease) const;

    QQuickItem* _bannerContainer = nullptr;
    TumboImage* _bannerGraphic = nullptr;
    TumboText* _bannerTextLabel = nullptr;
    float _bannerInOutAnimationDurationSeconds = 0.3f;
    float _bannerSlowAnimationDurationSeconds = 0.75f;
    float _bannerLeftOffscreenLocalXPos = 0;
    float _bannerRightOffscreenLocalXPos = 0;
    float _bannerSlowDistance = 100;
    PlaySound* _playSound = nullptr;
    Tween _bannerTween;
};

} // namespace Quor::Tumbo
