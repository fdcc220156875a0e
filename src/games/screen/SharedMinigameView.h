#pragma once

#include "data/challenges/ChallengeData.h"
#include "platform/text/Format.h"
#include "platform/tween/Tween.h"
#include "ui/dialogs/BaseView.h"

#include <QColor>
#include <QPointer>
#include <map>

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/TumboText.h")

namespace Quor::Tumbo {

class AnimationSlide;
class BackButton;
class Banner;
class ChallengeEndedDialog;
class ChallengeProgressWidget;
class ChallengeTitleWidget;
class ContinueGameButtonWidget;
class DifficultySelectButtonPanel;
class HowToPlayButton;
class MinigameWidget;
class QuitMinigameButton;
class ScoreWidget;
class ShelfWidget;
class ShowTumboCubeSlide;
class ShowTumboVideo;
class SpinnerWidget;
class TumboImage;
class TumboStatusWidget;
class TumboText;
class WinnerStateSlide;

/// The full-screen view on which every minigame and activity draws. It has no game logic: it offers a fixed set of
/// pieces (title, quit or back button, score boards, shelf, continue button, spinner, banner, backgrounds, one slide at
/// a time) that it creates on first use and animates in and out on its own, and it owns all that it creates.
class SharedMinigameView : public BaseView {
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
    enum class ContentLayer { Bottom, Middle, Overlay };
    Q_ENUM(ContentLayer)
    enum class ContinueButtonState { Centered, Offset, Reward };
    Q_ENUM(ContinueButtonState)
    enum class ScoreBoardType { Normal, Short, Slim };
    Q_ENUM(ScoreBoardType)

    using SharedMinigameViewHandler = Callback<void()>;

    /// Raised when the user has confirmed quitting.
    Event<> QuitChallengeConfirmed;
    /// What the quit button does once the player has confirmed; a screen with quit buttons of its own calls it too.
    void HandleQuitConfirmed();

    /// Shows the shelf first.
    Quor::Tumbo::ShelfWidget* ShelfWidget();
    const QUrl& TumboPortrait() const { return _tumboPortraitSprite; }
    const QUrl& PlayerPortrait() const { return _playerPortraitSprite; }
    const QUrl& Player2Portrait() const { return _player2PortraitSprite; }
    /// The slide shown now, or null.
    QQuickItem* CurrentSlide() const { return _currentSlide; }

    void Initialize(ChallengeDataPtr data);

    /// Kills `tween` when given, and joins a fade of the image to the sequence.
    static Tween JoinFadeTween(const Tween& sequenceToUse, Tween* tween, QQuickItem* targetImage, float targetAlpha,
                               float duration, Ease::Type easing);

    /// Makes the widget of that kind unless one is live; false when one was. Under the layer's container.
    template <class T>
    bool CreateWidgetIfNull(QPointer<T>& widgetInstance, const QUrl& widgetPrefab, ContentLayer layer);
    /// It enters now, or with the view when the view has not opened yet.
    void AddWidget(MinigameWidget* widget);
    /// It leaves and is destroyed at the end of its exit. Null is ignored.
    void HideWidget(MinigameWidget* widget);
    /// Hides the widget and forgets it, so that the next request for it makes a new one.
    template <class T>
    void HideAndForget(QPointer<T>& widgetInstance) {
        HideWidget(widgetInstance);
        widgetInstance = nullptr;
    }
    /// The end slides take away a quit button that is left, and expect none: a game that ends hides it first.
    void RemoveQuitButton();
    void ShowQuitButtonThatAsks(bool asks);
    void UpdateButtonLumViewControllerNames(const QString& slideName);
    /// The dialog's name, "_" and the slide's, or "no_slide" without one.
    QString ComposeLumViewName(const QString& slideName) const;

    // Backgrounds.
    void InitializeColor(const QColor& baseColor);
    void ShowLockedBackground();
    void HideLockedBackground();
    void ShowMiddleBackground();
    void HideMiddleBackground();
    void ShowOverlayBackground();
    void HideOverlayBackground();

    // Title, status and progress.
    Quor::Tumbo::ChallengeTitleWidget* TitleWidget();
    void HideTitleWidget();
    TumboStatusWidget* AttemptBar();
    ChallengeProgressWidget* ProgressBar();

    // Score boards.
    ScoreWidget* TumboScoreboard();
    ScoreWidget* PlayerScoreboard();
    ScoreWidget* Player2Scoreboard();
    void HideTumboScoreboard();
    void HidePlayerScoreboard();
    void HidePlayer2Scoreboard();
    ScoreBoardType CurrentScoreBoardType() const { return _scoreBoardType; }
    /// For the boards made from now on.
    void SetCurrentScoreBoardType(ScoreBoardType type) { _scoreBoardType = type; }

    // Quit, back and how-to-play.
    bool IsQuitAlertViewOpen() const;
    bool HasQuitButton() const;
    /// In place of a back button. Subscribes to a button once, however often it is shown.
    void ShowQuitButton();
    /// A quit button whose tap leaves at once, for a screen where nothing runs.
    void ShowQuitButtonWithoutAsking();
    void ShowBackButton(const Callback<void()>& backTapped);
    void HideBackButton();
    /// Warns when there is none: whoever hides it should know that it is there.
    void HideQuitButton();
    void ShowInstructionsVideoButton();
    void HideInstructionsVideoButton();

    // The continue button, in one of three layouts.
    void ShowContinueButtonOffset(const Callback<void()>& buttonClickHandler, const QString& buttonText,
                                  const QString& shelfText, const QColor& shelfTextColor, const QString& lumButtonName);
    void ShowContinueButtonCentered(const Callback<void()>& buttonClickHandler, const QString& buttonText,
                                    const QString& lumButtonName);
    void ShowContinueButtonReward(const Callback<void()>& buttonClickHandler, const QString& buttonText,
                                  const QString& shelfText, const QColor& shelfTextColor, const QString& lumButtonName,
                                  int rewardAmount);
    void HideContinueButton();
    void EnableContinueButton(bool enable);
    void SetContinueButtonSupplementText(const QString& text, const QColor& color);

    // The shelf.
    void ShowShelf();
    /// Swaps the shelf for the tall one, or back.
    void ShowTallShelf(bool showTall);
    void HideShelf();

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

    // The difficulty panel on the shelf.
    /// An existing panel is returned as it is.
    DifficultySelectButtonPanel* ShowDifficultySelectButtons(const std::vector<DifficultySelectOptionData>& options,
                                                             int highestDifficultyAvailable,
                                                             const Callback<void()>& endInTweenCallback,
                                                             int selectedDifficulty);
    void HideDifficultySelectButtonPanel();

    void ShowSpinnerWidget();
    void HideSpinnerWidget();

    /// With the palette's banner colour, or the given one. A slow time of 0 is the banner's own.
    /// Builds the banner, hidden, so that the frame of the first banner need not build it too.
    void PrepareBanner();
    /// Paints the banner's band in each of these colours before a sweep shows it, while it is hidden.
    void PaintBannerAhead(const std::vector<QColor>& colors);
    bool BannerShowing() const;
    void PlayBannerAnimation(const QString& textToDisplay, const Callback<void()>& animationEndCallback = {},
                             float customSlowDurationSeconds = 0, bool playSound = true);
    void PlayBannerAnimation(const QString& textToDisplay, const QColor& bannerColor,
                             const Callback<void()>& animationEndCallback = {}, float customSlowDurationSeconds = 0,
                             bool playSound = true);

    /// With the challenge's subtitles. `onVideoContinue` runs before the player goes.
    void PlayVideo(const QString& videoPath, const Callback<void()>& onVideoContinue, bool showSkipButton);
    void DestroyVideo();

protected:
    void Awake() override;
    void CleanUp() override;
    void ConstructOpenAnimation(const Tween& openAnimation) override;
    void ConstructCloseAnimation(const Tween& closeAnimation) override;

private:
    ScoreWidget* CreateScoreWidget(QQuickItem* widgetParent, float animationOffset, const QUrl& portrait,
                                   bool isPlayer);
    QQuickItem* ContainerOf(ContentLayer layer);
    void HandleHowToPlayClicked();
    ContinueGameButtonWidget* PrepareContinueButton(ContinueButtonState state);
    void ShowBackground(bool& currentlyShowing, Tween& sequence, TumboImage* targetImage);
    void HideBackground(bool& currentlyShowing, Tween& sequence, TumboImage* targetImage);
    static void PlayFadeTween(Tween& sequenceToUse, TumboImage* targetImage, float targetAlpha, float duration,
                              Ease::Type easing);
    /// The slide prepared from that template for that place, shown, if there is one.
    QQuickItem* TakePreparedSlide(const Template& prefab, const QQuickItem* container);

    // Set on the template.
    QQuickItem* _bottomWidgetContainer = nullptr;
    QQuickItem* _middleWidgetContainer = nullptr;
    QQuickItem* _overlayWidgetContainer = nullptr;
    QColor _normalBackgroundCaratColor;
    QColor _lockedBackgroundCaratColor;
    TumboImage* _backgroundGradient = nullptr;
    TumboImage* _lockedBackgroundImage = nullptr;
    TumboImage* _middleBackgroundImage = nullptr;
    TumboImage* _overlayBackgroundImage = nullptr;
    QUrl _quitGameButtonPrefab, _backButtonPrefab, _titleWidgetPrefab, _tumboStatusPrefab,
        _challengeProgressWidgetPrefab, _instructionsVideoButtonPrefab, _shelfWidgetPrefab, _tallShelfWidgetPrefab,
        _spinnerWidgetPrefab;
    QUrl _continueButtonOffsetPrefab, _continueButtonCenterPrefab, _continueButtonRewardPrefab;
    QUrl _scoreWidgetPrefab, _shortScoreWidgetPrefab, _slimScoreWidgetPrefab;
    QQuickItem* _tumboScoreContainer = nullptr;
    QQuickItem* _playerScoreContainer = nullptr;
    QQuickItem* _player2ScoreContainer = nullptr;
    QUrl _tumboPortraitSprite, _playerPortraitSprite, _player2PortraitSprite;
    QQuickItem* _bannerContainer = nullptr;
    QUrl _bannerWidgetPrefab;
    QUrl _difficultySelectButtonPanelPrefab;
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
        _winnerStateSlidePrefab, _showTumboVideoPrefab;
    bool _hasShownSlide = false;
    float _slideXOffset = 100;
    float _scoreEnterAnimationXOffset = 600;

    // Run-time state.
    bool _isShowingLocked = false;
    bool _isShowingMiddle = false;
    bool _isShowingOverlay = false;
    Tween _lockedBackgroundTween, _middleBackgroundTween, _overlayBackgroundTween;
    QPointer<QuitMinigameButton> _quitButtonInstance;
    QPointer<BackButton> _backButtonInstance;
    QPointer<ChallengeTitleWidget> _titleWidgetInstance;
    QPointer<TumboStatusWidget> _tumboStatusInstance;
    QPointer<ChallengeProgressWidget> _challengeProgressWidgetInstance;
    QPointer<ContinueGameButtonWidget> _continueButtonInstance;
    QPointer<HowToPlayButton> _instructionsVideoButtonInstance;
    QPointer<Quor::Tumbo::ShelfWidget> _shelfWidgetInstance;
    QPointer<SpinnerWidget> _spinnerWidgetInstance;
    /// The spinner last hidden, while it leaves: shown again meanwhile, it stays.
    QPointer<SpinnerWidget> _leavingSpinner;
    ContinueButtonState _continueButtonState = ContinueButtonState::Centered;
    QPointer<ScoreWidget> _tumboScoreWidgetInstance, _playerScoreWidgetInstance, _player2ScoreWidgetInstance;
    ScoreBoardType _scoreBoardType = ScoreBoardType::Normal;
    QPointer<Banner> _bannerWidgetInstance;
    QPointer<DifficultySelectButtonPanel> _difficultySelectButtonPanelInstance;
    QPointer<ShowTumboVideo> _showTumboVideoInstance;
    QPointer<QQuickItem> _currentSlide;
    QString _currentSlideName;
    Tween _slideInTween, _slideOutTween;
    QPointer<QQuickItem> _transitionOutSlide;
    QPointer<QQuickItem> _preparedSlide;
    Template _preparedPrefab;
    std::vector<QPointer<MinigameWidget>> _activeWidgets;
    std::map<const MinigameWidget*, Tween> _addWidgetSequences, _hideWidgetSequences;
    bool _openAnimationStarted = false;
    bool _isMinigame = true;
    ChallengeDataPtr _challengeData;
};

} // namespace Quor::Tumbo
