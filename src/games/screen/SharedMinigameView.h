#pragma once

#include "games/screen/SharedMinigameViewSlides.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class TumboImage;

/// The full-screen view on which every minigame and activity draws. It has no game logic: it offers a fixed set of
/// pieces (title, quit or back button, score boards, shelf, continue button, spinner, banner, backgrounds, one slide at
/// a time) that it creates on first use and animates in and out on its own, and it owns all that it creates. Its parts
/// are classes beneath it: the widgets that come and go (`SharedMinigameViewWidgets`), the buttons among them
/// (`SharedMinigameViewButtons`) and the slides (`SharedMinigameViewSlides`); the view itself keeps its backgrounds,
/// and opens, closes and cleans up them all.
class SharedMinigameView : public SharedMinigameViewSlides {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem* bottomWidgetContainer MEMBER _bottomWidgetContainer REQUIRED)
    Q_PROPERTY(QQuickItem* middleWidgetContainer MEMBER _middleWidgetContainer REQUIRED)
    Q_PROPERTY(QQuickItem* overlayWidgetContainer MEMBER _overlayWidgetContainer REQUIRED)
    Q_PROPERTY(QColor normalBackgroundCaratColor MEMBER _normalBackgroundCaratColor)
    Q_PROPERTY(QColor lockedBackgroundCaratColor MEMBER _lockedBackgroundCaratColor)
    Q_PROPERTY(Quor::Tumbo::TumboImage* backgroundGradient MEMBER _backgroundGradient REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* lockedBackgroundImage MEMBER _lockedBackgroundImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* middleBackgroundImage MEMBER _middleBackgroundImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* overlayBackgroundImage MEMBER _overlayBackgroundImage REQUIRED)

    Q_PROPERTY(QUrl quitGameButtonPrefab MEMBER _quitGameButtonPrefab REQUIRED)
    Q_PROPERTY(QUrl backButtonPrefab MEMBER _backButtonPrefab REQUIRED)
    Q_PROPERTY(QUrl titleWidgetPrefab MEMBER _titleWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl tumboStatusPrefab MEMBER _tumboStatusPrefab REQUIRED)
    Q_PROPERTY(QUrl challengeProgressWidgetPrefab MEMBER _challengeProgressWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl instructionsVideoButtonPrefab MEMBER _instructionsVideoButtonPrefab REQUIRED)
    Q_PROPERTY(QUrl shelfWidgetPrefab MEMBER _shelfWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl tallShelfWidgetPrefab MEMBER _tallShelfWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl spinnerWidgetPrefab MEMBER _spinnerWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl continueButtonOffsetPrefab MEMBER _continueButtonOffsetPrefab REQUIRED)
    Q_PROPERTY(QUrl continueButtonCenterPrefab MEMBER _continueButtonCenterPrefab REQUIRED)
    Q_PROPERTY(QUrl continueButtonRewardPrefab MEMBER _continueButtonRewardPrefab REQUIRED)
    Q_PROPERTY(QUrl scoreWidgetPrefab MEMBER _scoreWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl shortScoreWidgetPrefab MEMBER _shortScoreWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl slimScoreWidgetPrefab MEMBER _slimScoreWidgetPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* tumboScoreContainer MEMBER _tumboScoreContainer REQUIRED)
    Q_PROPERTY(QQuickItem* playerScoreContainer MEMBER _playerScoreContainer REQUIRED)
    Q_PROPERTY(QQuickItem* player2ScoreContainer MEMBER _player2ScoreContainer REQUIRED)
    Q_PROPERTY(QUrl tumboPortraitSprite MEMBER _tumboPortraitSprite REQUIRED)
    Q_PROPERTY(QUrl playerPortraitSprite MEMBER _playerPortraitSprite REQUIRED)
    Q_PROPERTY(QUrl player2PortraitSprite MEMBER _player2PortraitSprite REQUIRED)
    Q_PROPERTY(QQuickItem* bannerContainer MEMBER _bannerContainer REQUIRED)
    Q_PROPERTY(QUrl bannerWidgetPrefab MEMBER _bannerWidgetPrefab REQUIRED)
    Q_PROPERTY(QUrl difficultySelectButtonPanelPrefab MEMBER _difficultySelectButtonPanelPrefab REQUIRED)
    Q_PROPERTY(QQuickItem* fullScreenGameSlideContainer MEMBER _fullScreenGameSlideContainer REQUIRED)
    Q_PROPERTY(QQuickItem* wideGameSlideContainer MEMBER _wideGameSlideContainer REQUIRED)
    Q_PROPERTY(QQuickItem* narrowGameSlideContainer MEMBER _narrowGameSlideContainer REQUIRED)
    Q_PROPERTY(QQuickItem* infoTextGameSlideContainer MEMBER _infoTextGameSlideContainer REQUIRED)
    Q_PROPERTY(QQuickItem* infoTitleLayoutElement MEMBER _infoTitleLayoutElement REQUIRED)
    Q_PROPERTY(QQuickItem* infoRoundLayoutElement MEMBER _infoRoundLayoutElement REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* infoTitleTextLabel MEMBER _infoTitleTextLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboText* infoRoundTextLabel MEMBER _infoRoundTextLabel REQUIRED)
    Q_PROPERTY(QQuickItem* infoTextSlideLayoutElement MEMBER _infoTextSlideLayoutElement REQUIRED)
    Q_PROPERTY(QUrl infoTextSlidePrefab MEMBER _infoTextSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl animationSlidePrefab MEMBER _animationSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl showTumboCubesSlidePrefab MEMBER _showTumboCubesSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl challengeEndViewPrefab MEMBER _challengeEndViewPrefab REQUIRED)
    Q_PROPERTY(QUrl winnerStateSlidePrefab MEMBER _winnerStateSlidePrefab REQUIRED)
    Q_PROPERTY(QUrl showTumboVideoPrefab MEMBER _showTumboVideoPrefab REQUIRED)
    Q_PROPERTY(float slideXOffset MEMBER _slideXOffset)
    Q_PROPERTY(float scoreEnterAnimationXOffset MEMBER _scoreEnterAnimationXOffset)

public:
    using SharedMinigameViewHandler = Callback<void()>;

    void Initialize(ChallengeDataPtr data);
    void HandleQuitConfirmed() override;

    /// Kills `tween` when given, and joins a fade of the image to the sequence.
    static Tween JoinFadeTween(const Tween& sequenceToUse, Tween* tween, QQuickItem* targetImage, float targetAlpha,
                               float duration, Ease::Type easing);

    // Backgrounds.
    void InitializeColor(const QColor& baseColor);
    void ShowLockedBackground();
    void HideLockedBackground();
    void ShowMiddleBackground();
    void HideMiddleBackground();
    void ShowOverlayBackground();
    void HideOverlayBackground();

protected:
    void Awake() override;
    void CleanUp() override;
    void ConstructOpenAnimation(const Tween& openAnimation) override;
    void ConstructCloseAnimation(const Tween& closeAnimation) override;

private:
    void ShowBackground(bool& currentlyShowing, Tween& sequence, TumboImage* targetImage);
    void HideBackground(bool& currentlyShowing, Tween& sequence, TumboImage* targetImage);
    static void PlayFadeTween(Tween& sequenceToUse, TumboImage* targetImage, float targetAlpha, float duration,
                              Ease::Type easing);

    // Set on the template.
    QColor _normalBackgroundCaratColor;
    QColor _lockedBackgroundCaratColor;
    TumboImage* _backgroundGradient = nullptr;
    TumboImage* _lockedBackgroundImage = nullptr;
    TumboImage* _middleBackgroundImage = nullptr;
    TumboImage* _overlayBackgroundImage = nullptr;

    // Run-time state.
    bool _isShowingLocked = false;
    bool _isShowingMiddle = false;
    bool _isShowingOverlay = false;
    Tween _lockedBackgroundTween, _middleBackgroundTween, _overlayBackgroundTween;
};

} // namespace Quor::Tumbo
