#pragma once

#include "games/screen/SharedMinigameViewButtons.h"
#include "platform/text/Format.h"

Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class AnimationSlide;
class ChallengeEndedDialog;
class ShowTumboCubeSlide;
class TumboText;
class WinnerStateSlide;

/// The slides of the shared minigame view, one at a time: full screen, wide, narrow, or the narrow info text. A slide
/// comes in as the last one goes out, sliding and fading, unless it is the screen's first or takes the place of words
/// in the same frame. A full-screen slide may be built ahead, hidden, for the state that shows it.
class SharedMinigameViewSlides : public SharedMinigameViewButtons {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The slide shown now, or null.
    QQuickItem* CurrentSlide() const { return _currentSlide; }

    // Slides. A slide of the current slide's name is kept as it is.
    ShowTumboCubeSlide* ShowTumboCubesSlide(int numCubesRequired, bool showTransparentCube,
                                            const Callback<void()>& endInTweenCallback = {});
    WinnerStateSlide* ShowWinnerStateSlide(bool playerWon, const QString& centerText, const QString& footerText);
    ChallengeEndedDialog* ShowChallengeEndedSlide(ChallengeDataPtr data);
    AnimationSlide* ShowWideAnimationSlide(const QString& descLocKey, const QString& slideLumName,
                                           const Template& animationPrefab, const Callback<void()>& endInTweenCallback,
                                           const QString& headerLocKey);
    QQuickItem* ShowWideSlideWithText(const QString& descLocKey, const Callback<void()>& endInTweenCallback = {});
    QQuickItem* ShowFullScreenGameStateSlide(const Template& prefab, const QString& slideLumName,
                                             const Callback<void()>& endInTweenCallback = {});
    /// Builds the full-screen slide that a later state shows, hidden in its place, so that the frame that shows it
    /// need not build it too. What it holds starts only when it is shown. Returns it, for it to be filled in.
    QQuickItem* PrepareFullScreenGameStateSlide(const Template& prefab);
    QQuickItem* ShowWideGameStateSlide(const Template& prefab, const QString& slideLumName,
                                       const Callback<void()>& endInTweenCallback = {});
    QQuickItem* ShowNarrowGameStateSlide(const Template& prefab, const QString& slideLumName,
                                         const Callback<void()>& endInTweenCallback = {});
    QString InfoTitleText() const;
    /// Empty hides both info lines.
    void SetInfoTitleText(const QString& text);
    QString InfoRoundText() const;
    void SetInfoRoundText(const QString& text);
    /// `args` fill the text's "{0}" placeholders.
    QQuickItem* ShowNarrowInfoTextSlideWithKey(const QString& localizationKey,
                                               const Callback<void()>& endInTweenCallback = {},
                                               const FormatArgs& args = {});
    void HideNarrowInfoTextSlide();
    void HideGameStateSlide();
    QQuickItem* ShowGameStateSlide(const QString& slideName, const Template& slidePrefab, QQuickItem* slideContainer,
                                   const Callback<void()>& endInTweenCallback, float transitionXOffset);

protected:
    // Set on the template.
    QQuickItem* _fullScreenGameSlideContainer = nullptr;
    QQuickItem* _wideGameSlideContainer = nullptr;
    QQuickItem* _narrowGameSlideContainer = nullptr;
    QQuickItem* _infoTextGameSlideContainer = nullptr;
    QQuickItem* _infoTitleLayoutElement = nullptr;
    QQuickItem* _infoRoundLayoutElement = nullptr;
    TumboText* _infoTitleTextLabel = nullptr;
    TumboText* _infoRoundTextLabel = nullptr;
    QQuickItem* _infoTextSlideLayoutElement = nullptr;
    QUrl _infoTextSlidePrefab, _animationSlidePrefab, _showTumboCubesSlidePrefab, _challengeEndViewPrefab,
        _winnerStateSlidePrefab;
    bool _hasShownSlide = false;
    float _slideXOffset = 100;

    // Run-time state.
    QPointer<QQuickItem> _currentSlide;
    Tween _slideInTween, _slideOutTween;
    QPointer<QQuickItem> _transitionOutSlide;
    QPointer<QQuickItem> _preparedSlide;
    Template _preparedPrefab;

private:
    /// The slide prepared from that template for that place, shown, if there is one.
    QQuickItem* TakePreparedSlide(const Template& prefab, const QQuickItem* container);
};

} // namespace Quor::Tumbo
