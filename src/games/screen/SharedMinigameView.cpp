/*
 * Builds the shared minigame screen on demand: widgets, score boards, slides, banner and video are
 * made when asked for. Widgets go through AddWidget and HideWidget, which keep the list of active
 * widgets and the two maps of running entry and exit tweens in step. Slides go through
 * ShowGameStateSlide, which knows one current slide, told by its name, and one that is leaving.
 * Initialize must come before the quit button and the video, as both need the challenge's data.
 * CleanUp stops the tweens and destroys the active widgets and both slides.
 */
#include "games/screen/SharedMinigameView.h"

#include "engine/localization/Localization.h"
#include "games/screen/slides/AnimationSlide.h"
#include "games/screen/slides/ChallengeEndedDialog.h"
#include "games/screen/slides/DifficultySelectButtonPanel.h"
#include "games/screen/slides/ShowTumboCubeSlide.h"
#include "games/screen/slides/WinnerStateSlide.h"
#include "games/screen/widgets/BackButton.h"
#include "games/screen/widgets/Banner.h"
#include "games/screen/widgets/ChallengeProgressWidget.h"
#include "games/screen/widgets/ChallengeTitleWidget.h"
#include "games/screen/widgets/ContinueGameButtonWidget.h"
#include "games/screen/widgets/HowToPlayButton.h"
#include "games/screen/widgets/QuitMinigameButton.h"
#include "games/screen/widgets/ScoreWidget.h"
#include "games/screen/widgets/ShelfWidget.h"
#include "games/screen/widgets/SpinnerWidget.h"
#include "games/screen/widgets/TumboStatusWidget.h"
#include "platform/input/CanvasGroup.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "platform/text/EnumNames.h"
#include "ui/cubes/CubePalette.h"
#include "ui/dialogs/UIColorPalette.h"
#include "ui/dialogs/UIDefaultTransitionSettings.h"
#include "ui/images/TumboImage.h"
#include "ui/text/TumboText.h"
#include "ui/video/ShowTumboVideo.h"

namespace Quor::Tumbo {
namespace {

constexpr float kSlideSeconds = 0.25f;
// A slide comes in from 100 further along x and leaves 100 the other way. Full-screen slides pass
// 0 instead and only fade.
constexpr float kSlideOffset = 100;

// Fades the alpha of the image's colour, not the item's opacity. It starts from the alpha the
// image has, so a fade that cuts another short goes on from there without a jump.
Tween FadeImage(TumboImage* image, float alpha, float seconds) {
    return Tween::To({image, [image] { return image->GetColor().a; }},
                     {image, [image](float now) { image->SetAlpha(now); }}, alpha, seconds);
}

// Looks for the slide's controller in the item tree below its root; a null slide gives null.
template <class T>
T* ComponentOf(QQuickItem* slide) {
    return slide ? FindInChildren<T>(slide) : nullptr;
}

} // namespace

void SharedMinigameView::Awake() {
    BaseView::Awake();
    _infoTitleLayoutElement->setVisible(false);
}

// IsMinigame is read before the move, because data is empty after it. The flag is kept for the
// quit button.
void SharedMinigameView::Initialize(ChallengeDataPtr data) {
    HideNarrowInfoTextSlide();
    _isMinigame = data->IsMinigame();
    _challengeData = std::move(data);
}

// Widgets

QQuickItem* SharedMinigameView::ContainerOf(ContentLayer layer) {
    switch (layer) {
    case ContentLayer::Overlay:
        return _overlayWidgetContainer;
    case ContentLayer::Middle:
        return _middleWidgetContainer;
    case ContentLayer::Bottom:
        return _bottomWidgetContainer;
    }
    // A layer outside the three puts the widget straight into the view.
    return this;
}

// Returns true only when it has made the widget. Callers use that to subscribe to events once,
// since an existing widget already has its handlers.
template <class T>
bool SharedMinigameView::CreateWidgetIfNull(QPointer<T>& widgetInstance, const QUrl& widgetPrefab, ContentLayer layer) {
    if (widgetInstance)
        return false;
    // A late call on a view that is going away must not hang new items on it.
    if (IsDestroyed()) {
        Lum::Warn("SharedMinigameView.CreateWidgetIfNull",
                  "Attempted to create a widget with a NULL SharedMinigameView");
        return false;
    }
    widgetInstance = Scene::Instantiate<T>(widgetPrefab, ContainerOf(layer));
    AddWidget(widgetInstance);
    return true;
}

// Lists the widget and, once the screen's opening has begun, plays its entry. Before that, listing
// is enough: ConstructOpenAnimation picks it up, and playing here as well would run the entry
// twice.
void SharedMinigameView::AddWidget(MinigameWidget* widget) {
    _activeWidgets.emplace_back(widget);
    if (!_openAnimationStarted || _addWidgetSequences.contains(widget))
        return;
    // A widget that was on its way out is kept: killing the exit also stops the callback at its
    // end that would destroy it.
    if (const auto leaving = _hideWidgetSequences.find(widget); leaving != _hideWidgetSequences.end()) {
        leaving->second.Kill();
        _hideWidgetSequences.erase(leaving);
    }
    const Tween entry = widget->CreateOpenAnimSequence();
    // The entry leaves the map when it ends, so the map holds running entries only.
    entry.AppendCallback({this, [this, widget] { _addWidgetSequences.erase(widget); }}).Play();
    _addWidgetSequences[widget] = entry;
}

// Takes the widget off the list at once but destroys it only after its exit animation. Null is
// ignored, so callers need not check whether the widget is up.
void SharedMinigameView::HideWidget(MinigameWidget* widget) {
    if (!widget)
        return;
    std::erase(_activeWidgets, widget);
    // It is leaving already; a second exit would start the animation over.
    if (_hideWidgetSequences.contains(widget))
        return;
    // Entry and exit move the same widget, so the entry has to stop before the exit is built.
    if (const auto entering = _addWidgetSequences.find(widget); entering != _addWidgetSequences.end()) {
        entering->second.Kill();
        _addWidgetSequences.erase(entering);
    }
    const Tween exit = widget->CreateCloseAnimSequence();
    exit.AppendCallback({this,
                         [this, widget, alive = QPointer(widget)] {
                             // The raw pointer serves only as the map's key here. The guarded copy
                             // decides whether there is still a widget to destroy.
                             _hideWidgetSequences.erase(widget);
                             if (alive)
                                 alive->DestroyWidgetImmediately();
                         }})
        .Play();
    _hideWidgetSequences[widget] = exit;
}

// Buttons outlive slides, so each new slide renames the view that their events are reported under.
// Buttons made later get the name as they are shown.
void SharedMinigameView::UpdateButtonLumViewControllerNames(const QString& slideName) {
    const QString viewName = ComposeLumViewName(slideName);
    if (_quitButtonInstance)
        _quitButtonInstance->SetLumEventViewController(viewName);
    if (_backButtonInstance)
        _backButtonInstance->SetLumEventViewController(viewName);
    if (_continueButtonInstance)
        _continueButtonInstance->SetLumEventViewController(viewName);
}

// Joins the dialog's name and the slide's: "setup_cubes_slide" ends in "_setup_cubes_slide", and
// no slide in "_no_slide". Both values go into one arg call, so a percent sign in the first is not
// taken for a placeholder.
QString SharedMinigameView::ComposeLumViewName(const QString& slideName) const {
    return QString("%1_%2").arg(LumEventDialogName(), slideName.isEmpty() ? QString("no_slide") : slideName);
}

// Opening and closing

void SharedMinigameView::ConstructOpenAnimation(const Tween& openAnimation) {
    // The entries of the widgets listed so far run side by side with the opening; an entry that is
    // not active is left out.
    for (const auto& widget : _activeWidgets) {
        if (widget) {
            if (const Tween entry = widget->CreateOpenAnimSequence(); entry.IsActive())
                openAnimation.Join(entry);
        }
    }
    // From here on AddWidget animates new widgets itself.
    _openAnimationStarted = true;
}

// Joins the exits of the widgets, the backgrounds and the current slide, so that they all run at
// the same time, with the fade-out length and easing of the default transitions.
void SharedMinigameView::ConstructCloseAnimation(const Tween& closeAnimation) {
    const auto& transitions = UIDefaultTransitionSettings::Instance();
    const float seconds = transitions.FadeOutTransitionDurationSeconds();
    const Ease::Type easing = transitions.FadeOutEasing();
    for (const auto& widget : _activeWidgets) {
        if (widget)
            closeAnimation.Join(widget->CreateCloseAnimSequence());
    }
    // The gradient has no fade of its own to stop, hence the null tween.
    JoinFadeTween(closeAnimation, nullptr, _backgroundGradient, 0, seconds, easing);
    JoinFadeTween(closeAnimation, &_lockedBackgroundTween, _lockedBackgroundImage, 0, seconds, easing);
    JoinFadeTween(closeAnimation, &_middleBackgroundTween, _middleBackgroundImage, 0, seconds, easing);
    JoinFadeTween(closeAnimation, &_overlayBackgroundTween, _overlayBackgroundImage, 0, seconds, easing);
    if (_currentSlide)
        closeAnimation.Join(Tween::Fade(_currentSlide, 0, seconds).SetEase(easing));
}

// Stops the target's own fade first, because two tweens on one alpha would pull against each
// other. A TumboImage fades by its colour's alpha, other items by their opacity. The new fade
// belongs to the sequence and is not stored in tween.
Tween SharedMinigameView::JoinFadeTween(const Tween& sequenceToUse, Tween* tween, QQuickItem* targetImage,
                                        float targetAlpha, float duration, Ease::Type easing) {
    if (tween)
        tween->Kill();
    auto* image = qobject_cast<TumboImage*>(targetImage);
    const Tween fade =
        image ? FadeImage(image, targetAlpha, duration) : Tween::Fade(targetImage, targetAlpha, duration);
    return sequenceToUse.Join(fade.SetEase(easing));
}

// Ends everything without animation, for a view that is closing for good.
void SharedMinigameView::CleanUp() {
    for (const auto& widget : _activeWidgets) {
        if (widget)
            widget->DestroyWidgetImmediately();
    }
    _activeWidgets.clear();
    // The slide tweens stop before their slides are destroyed, so that none goes on with an item
    // that is gone.
    _slideInTween.Kill();
    _slideOutTween.Kill();
    Destroy(_currentSlide);
    Destroy(_transitionOutSlide);
    _currentSlide = nullptr;
    _transitionOutSlide = nullptr;
    // With the name cleared, the next slide is shown anew even if it has the same name.
    _currentSlideName.clear();
    _lockedBackgroundTween.Kill();
    _middleBackgroundTween.Kill();
    _overlayBackgroundTween.Kill();
    // Killing the sequences keeps their end callbacks from reaching into maps that are emptied
    // here.
    for (auto* sequences : {&_hideWidgetSequences, &_addWidgetSequences}) {
        for (const auto& [widget, sequence] : *sequences)
            sequence.Kill();
        sequences->clear();
    }
}

// Backgrounds

void SharedMinigameView::InitializeColor(const QColor& baseColor) {
    // Only the gradient shows at first. The other three backgrounds get alpha 0 and wait for their
    // Show call.
    _backgroundGradient->SetColor(baseColor);
    _overlayBackgroundImage->SetColor(Color(baseColor).WithAlpha(0));
    _lockedBackgroundImage->SetAlpha(0);
    _middleBackgroundImage->SetColor(UIColorPalette::GameSetupColor().WithAlpha(0));
    // The flags must agree with the alphas just set, or the next Show call would take the
    // background for shown and do nothing.
    _isShowingLocked = _isShowingMiddle = _isShowingOverlay = false;
}

void SharedMinigameView::ShowLockedBackground() {
    // Uses the pointer, not ShelfWidget(), which would bring in a shelf just to colour its carat.
    if (_shelfWidgetInstance)
        _shelfWidgetInstance->SetCaratColor(_lockedBackgroundCaratColor);
    ShowBackground(_isShowingLocked, _lockedBackgroundTween, _lockedBackgroundImage);
}

void SharedMinigameView::HideLockedBackground() {
    if (_shelfWidgetInstance)
        _shelfWidgetInstance->SetCaratColor(_normalBackgroundCaratColor);
    HideBackground(_isShowingLocked, _lockedBackgroundTween, _lockedBackgroundImage);
}

void SharedMinigameView::ShowMiddleBackground() {
    // Recolours a title that is up, without making one.
    if (_titleWidgetInstance)
        _titleWidgetInstance->SetTitleTextColor(UIColorPalette::SetupTextColor());
    ShowBackground(_isShowingMiddle, _middleBackgroundTween, _middleBackgroundImage);
}

void SharedMinigameView::HideMiddleBackground() {
    HideBackground(_isShowingMiddle, _middleBackgroundTween, _middleBackgroundImage);
}

void SharedMinigameView::ShowOverlayBackground() {
    ShowBackground(_isShowingOverlay, _overlayBackgroundTween, _overlayBackgroundImage);
}

void SharedMinigameView::HideOverlayBackground() {
    HideBackground(_isShowingOverlay, _overlayBackgroundTween, _overlayBackgroundImage);
}

// The flag records what was asked for last, not what the fade has reached. A repeated call
// therefore leaves a running fade alone instead of starting it again.
void SharedMinigameView::ShowBackground(bool& currentlyShowing, Tween& sequence, TumboImage* targetImage) {
    if (std::exchange(currentlyShowing, true))
        return;
    const auto& transitions = UIDefaultTransitionSettings::Instance();
    PlayFadeTween(sequence, targetImage, 1, transitions.FadeInTransitionDurationSeconds(), transitions.FadeInEasing());
}

// Mirrors ShowBackground: it acts only when the background was asked for before, and uses the
// fade-out length and easing.
void SharedMinigameView::HideBackground(bool& currentlyShowing, Tween& sequence, TumboImage* targetImage) {
    if (!std::exchange(currentlyShowing, false))
        return;
    const auto& transitions = UIDefaultTransitionSettings::Instance();
    PlayFadeTween(sequence, targetImage, 0, transitions.FadeOutTransitionDurationSeconds(),
                  transitions.FadeOutEasing());
}

// Replaces the fade kept in sequenceToUse. A hide that arrives halfway through a show, at alpha
// 0.5 say, goes from 0.5 down to 0.
void SharedMinigameView::PlayFadeTween(Tween& sequenceToUse, TumboImage* targetImage, float targetAlpha, float duration,
                                       Ease::Type easing) {
    sequenceToUse.Kill();
    sequenceToUse = Tween::Sequence(targetImage).Join(FadeImage(targetImage, targetAlpha, duration).SetEase(easing));
}

// Title, status and progress

ChallengeTitleWidget* SharedMinigameView::TitleWidget() {
    // Each getter in this group makes its widget on first use, so even reading from it puts the
    // widget on the screen.
    CreateWidgetIfNull(_titleWidgetInstance, _titleWidgetPrefab, ContentLayer::Overlay);
    return _titleWidgetInstance;
}

void SharedMinigameView::HideTitleWidget() {
    HideAndForget(_titleWidgetInstance);
}

TumboStatusWidget* SharedMinigameView::AttemptBar() {
    CreateWidgetIfNull(_tumboStatusInstance, _tumboStatusPrefab, ContentLayer::Overlay);
    return _tumboStatusInstance;
}

ChallengeProgressWidget* SharedMinigameView::ProgressBar() {
    CreateWidgetIfNull(_challengeProgressWidgetInstance, _challengeProgressWidgetPrefab, ContentLayer::Overlay);
    return _challengeProgressWidgetInstance;
}

// Score boards

ScoreWidget* SharedMinigameView::TumboScoreboard() {
    // Boards do not use CreateWidgetIfNull, as each has its own container, portrait and side to
    // enter from.
    if (!_tumboScoreWidgetInstance)
        _tumboScoreWidgetInstance =
            CreateScoreWidget(_tumboScoreContainer, _scoreEnterAnimationXOffset, _tumboPortraitSprite, false);
    return _tumboScoreWidgetInstance;
}

// The offset's sign is turned round, so with an offset of 300 this board starts at -300 and
// Tumbo's at 300.
ScoreWidget* SharedMinigameView::PlayerScoreboard() {
    if (!_playerScoreWidgetInstance)
        _playerScoreWidgetInstance =
            CreateScoreWidget(_playerScoreContainer, -_scoreEnterAnimationXOffset, _playerPortraitSprite, true);
    return _playerScoreWidgetInstance;
}

// Enters with the same sign as Tumbo's board, and like the first player's it is marked as a
// player's.
ScoreWidget* SharedMinigameView::Player2Scoreboard() {
    if (!_player2ScoreWidgetInstance)
        _player2ScoreWidgetInstance =
            CreateScoreWidget(_player2ScoreContainer, _scoreEnterAnimationXOffset, _player2PortraitSprite, true);
    return _player2ScoreWidgetInstance;
}

void SharedMinigameView::HideTumboScoreboard() {
    HideAndForget(_tumboScoreWidgetInstance);
}

void SharedMinigameView::HidePlayerScoreboard() {
    HideAndForget(_playerScoreWidgetInstance);
}

void SharedMinigameView::HidePlayer2Scoreboard() {
    HideAndForget(_player2ScoreWidgetInstance);
}

// Picks the template by _scoreBoardType at the moment of making, so a type set later does not
// change a board that is up.
ScoreWidget* SharedMinigameView::CreateScoreWidget(QQuickItem* widgetParent, float animationOffset,
                                                   const QUrl& portrait, bool isPlayer) {
    QUrl prefab = _scoreWidgetPrefab;
    switch (_scoreBoardType) {
    case ScoreBoardType::Slim:
        prefab = _slimScoreWidgetPrefab;
        break;
    case ScoreBoardType::Short:
        prefab = _shortScoreWidgetPrefab;
        break;
    case ScoreBoardType::Normal:
        break;
    default:
        // An unknown type is logged and still gets the normal board chosen above.
        Lum::Error("SharedMinigameView.CreateScoreWidget", "ScoreBoardType is unknown - " + EnumName(_scoreBoardType));
    }
    auto* board = Scene::Instantiate<ScoreWidget>(prefab, widgetParent);
    // The offset is set before AddWidget, which may build the entry animation straight away.
    board->SetAnimationXOffset(animationOffset);
    board->SetPortrait(portrait);
    board->SetIsWinner(false);
    board->SetIsPlayer(isPlayer);
    board->SetDim(false);
    AddWidget(board);
    return board;
}

// Quit, back and how-to-play

bool SharedMinigameView::IsQuitAlertViewOpen() const {
    // No button means no alert, so callers may ask at any time.
    return _quitButtonInstance && _quitButtonInstance->IsQuitAlertViewOpen();
}

bool SharedMinigameView::HasQuitButton() const {
    return !_quitButtonInstance.isNull();
}

void SharedMinigameView::ShowQuitButton() {
    ShowQuitButtonThatAsks(true);
}

void SharedMinigameView::ShowQuitButtonWithoutAsking() {
    ShowQuitButtonThatAsks(false);
}

// Safe to repeat: name, question and mode are set each time on the same button, while the
// subscription is made once.
void SharedMinigameView::ShowQuitButtonThatAsks(bool asks) {
    // Quit and back button take each other's place, so showing one hides the other.
    HideBackButton();
    const bool isNew = CreateWidgetIfNull(_quitButtonInstance, _quitGameButtonPrefab, ContentLayer::Middle);
    _quitButtonInstance->Initialize(_isMinigame);
    _quitButtonInstance->SetAsksFirst(asks);
    _quitButtonInstance->SetLumEventViewController(ComposeLumViewName(_currentSlideName));
    // Games show it again on a button that is there: one confirmation must quit once.
    if (isNew)
        _quitButtonInstance->QuitGameConfirmed += {this, &SharedMinigameView::HandleQuitConfirmed};
}

void SharedMinigameView::ShowBackButton(const Callback<void()>& backTapped) {
    // This also logs a warning when no quit button is up.
    HideQuitButton();
    CreateWidgetIfNull(_backButtonInstance, _backButtonPrefab, ContentLayer::Middle);
    _backButtonInstance->SetLumEventViewController(ComposeLumViewName(_currentSlideName));
    // Assigned, not added: the handler given last replaces the one before, so a tap runs one
    // handler.
    _backButtonInstance->HandleBackTapped = backTapped;
}

void SharedMinigameView::HideBackButton() {
    HideAndForget(_backButtonInstance);
}

// For callers who expect a button to be there, and so it warns when there is none.
// RemoveQuitButton does the same work quietly.
void SharedMinigameView::HideQuitButton() {
    if (!_quitButtonInstance) {
        Lum::Warn("SharedMinigameView.HideQuitButton", "HideQuitButton - _QuitButtonInstance is NULL");
        return;
    }
    RemoveQuitButton();
}

void SharedMinigameView::RemoveQuitButton() {
    if (!_quitButtonInstance)
        return;
    // The button stays for its exit animation; without this step a tap during that time could
    // still quit the challenge.
    _quitButtonInstance->QuitGameConfirmed -= {this, &SharedMinigameView::HandleQuitConfirmed};
    HideAndForget(_quitButtonInstance);
}

// Clears the slide and the how-to-play button before it raises the event that SharedMinigameScreen
// hands to the game as QuitConfirmed.
void SharedMinigameView::HandleQuitConfirmed() {
    HideGameStateSlide();
    HideInstructionsVideoButton();
    QuitChallengeConfirmed();
}

void SharedMinigameView::ShowInstructionsVideoButton() {
    // The handler is added only to a new button, so that one click plays the video once.
    if (CreateWidgetIfNull(_instructionsVideoButtonInstance, _instructionsVideoButtonPrefab, ContentLayer::Overlay))
        _instructionsVideoButtonInstance->OnHowToPlayButtonClicked +=
            {this, &SharedMinigameView::HandleHowToPlayClicked};
}

void SharedMinigameView::HandleHowToPlayClicked() {
    // Needs the data from Initialize. The empty handler means that nothing follows the video but
    // its removal.
    PlayVideo(_challengeData->InstructionVideoPath, {}, true);
}

void SharedMinigameView::HideInstructionsVideoButton() {
    HideAndForget(_instructionsVideoButtonInstance);
}

// The continue button

ContinueGameButtonWidget* SharedMinigameView::PrepareContinueButton(ContinueButtonState state) {
    // The three kinds come from different templates, so a change of kind needs a new button.
    // HideContinueButton must leave the pointer null here, or CreateWidgetIfNull would keep the
    // old one. Going from Offset to Centered swaps the button; Offset twice sets up the same one
    // again.
    if (_continueButtonInstance && _continueButtonState != state)
        HideContinueButton();
    // Every state but Offset and Reward gets the centred template.
    const QUrl& prefab = state == ContinueButtonState::Offset   ? _continueButtonOffsetPrefab
                         : state == ContinueButtonState::Reward ? _continueButtonRewardPrefab
                                                                : _continueButtonCenterPrefab;
    CreateWidgetIfNull(_continueButtonInstance, prefab, ContentLayer::Overlay);
    _continueButtonState = state;
    return _continueButtonInstance;
}

void SharedMinigameView::ShowContinueButtonOffset(const Callback<void()>& buttonClickHandler, const QString& buttonText,
                                                  const QString& shelfText, const QColor& shelfTextColor,
                                                  const QString& lumButtonName) {
    ContinueGameButtonWidget* button = PrepareContinueButton(ContinueButtonState::Offset);
    // Set up on every call, so the handler and words given last apply even to a button that was up
    // already.
    button->Initialize(buttonClickHandler, buttonText, shelfText, shelfTextColor, lumButtonName,
                       ComposeLumViewName(_currentSlideName));
    // Switched on again, because EnableContinueButton may have left a reused button disabled.
    button->SetButtonInteractivity(true);
}

void SharedMinigameView::ShowContinueButtonCentered(const Callback<void()>& buttonClickHandler,
                                                    const QString& buttonText, const QString& lumButtonName) {
    ContinueGameButtonWidget* button = PrepareContinueButton(ContinueButtonState::Centered);
    // A centred button has no words beside it, hence the empty text and the clear colour.
    button->Initialize(buttonClickHandler, buttonText, {}, Color::Clear(), lumButtonName,
                       ComposeLumViewName(_currentSlideName));
    button->SetButtonInteractivity(true);
}

void SharedMinigameView::ShowContinueButtonReward(const Callback<void()>& buttonClickHandler, const QString& buttonText,
                                                  const QString& shelfText, const QColor& shelfTextColor,
                                                  const QString& lumButtonName, int rewardAmount) {
    ContinueGameButtonWidget* button = PrepareContinueButton(ContinueButtonState::Reward);
    // This kind alone removes the shelf; the other two leave it standing.
    HideShelf();
    button->Initialize(buttonClickHandler, buttonText, shelfText, shelfTextColor, lumButtonName,
                       ComposeLumViewName(_currentSlideName));
    button->SetAmountText(rewardAmount);
    button->SetButtonInteractivity(true);
}

void SharedMinigameView::HideContinueButton() {
    HideAndForget(_continueButtonInstance);
}

// Does nothing without a button, and the wish is not remembered: a button shown later starts
// enabled.
void SharedMinigameView::EnableContinueButton(bool enable) {
    if (_continueButtonInstance)
        _continueButtonInstance->SetButtonInteractivity(enable);
}

void SharedMinigameView::SetContinueButtonSupplementText(const QString& text, const QColor& color) {
    if (_continueButtonInstance)
        _continueButtonInstance->SetShelfText(text, color);
}

// The shelf

ShelfWidget* SharedMinigameView::ShelfWidget() {
    // Asking for the shelf shows it. Code that must not bring one in, such as the backgrounds,
    // uses _shelfWidgetInstance.
    ShowShelf();
    return _shelfWidgetInstance;
}

void SharedMinigameView::ShowShelf() {
    CreateWidgetIfNull(_shelfWidgetInstance, _shelfWidgetPrefab, ContentLayer::Overlay);
}

void SharedMinigameView::ShowTallShelf(bool showTall) {
    // Either kind of shelf sits in the same pointer, and CreateWidgetIfNull would keep it, so it
    // has to go first. Even a call for the height that is up makes a fresh shelf without its
    // earlier text and content.
    if (_shelfWidgetInstance)
        HideShelf();
    if (showTall)
        CreateWidgetIfNull(_shelfWidgetInstance, _tallShelfWidgetPrefab, ContentLayer::Overlay);
    else
        ShowShelf();
}

void SharedMinigameView::HideShelf() {
    HideAndForget(_shelfWidgetInstance);
}

// Slides

ShowTumboCubeSlide* SharedMinigameView::ShowTumboCubesSlide(int numCubesRequired, bool showTransparentCube,
                                                            const Callback<void()>& endInTweenCallback) {
    // Read before the slide is shown, because ShowGameStateSlide sets the name and the answer
    // would then be true every time.
    const bool isShown = _currentSlideName == "setup_cubes_slide";
    auto* slide = ComponentOf<ShowTumboCubeSlide>(
        ShowWideGameStateSlide(_showTumboCubesSlidePrefab, "setup_cubes_slide", endInTweenCallback));
    // A slide that is shown already has its icons.
    if (!isShown) {
        const CubePalette& palette = *CubePalette::Instance();
        slide->Initialize(numCubesRequired, palette.InViewColor(), palette.OutOfViewColor(), showTransparentCube);
    }
    return slide;
}

WinnerStateSlide* SharedMinigameView::ShowWinnerStateSlide(bool playerWon, const QString& centerText,
                                                           const QString& footerText) {
    // The game is over, so there is nothing left to quit. The quiet variant is used because the
    // button may be gone already.
    RemoveQuitButton();
    auto* slide =
        ComponentOf<WinnerStateSlide>(ShowNarrowGameStateSlide(_winnerStateSlidePrefab, "Winnerstate_end_slide"));
    // The winner's portrait goes on the slide. The narrow kind of slide leaves the score boards up
    // beside it.
    slide->Init(playerWon ? _playerPortraitSprite : _tumboPortraitSprite, centerText, footerText);
    return slide;
}

ChallengeEndedDialog* SharedMinigameView::ShowChallengeEndedSlide(ChallengeDataPtr data) {
    RemoveQuitButton();
    auto* slide =
        ComponentOf<ChallengeEndedDialog>(ShowWideGameStateSlide(_challengeEndViewPrefab, "challenge_end_slide"));
    // Runs on every call, so a slide that is up takes on the new data.
    slide->SetupDialog(std::move(data));
    return slide;
}

AnimationSlide* SharedMinigameView::ShowWideAnimationSlide(const QString& descLocKey, const QString& slideLumName,
                                                           const Template& animationPrefab,
                                                           const Callback<void()>& endInTweenCallback,
                                                           const QString& headerLocKey) {
    // As with the cubes, this must be asked before showing. While the name stays the same, a new
    // text or animation passed in is not applied.
    const bool isShown = _currentSlideName == slideLumName;
    auto* slide =
        ComponentOf<AnimationSlide>(ShowWideGameStateSlide(_animationSlidePrefab, slideLumName, endInTweenCallback));
    // A slide that is shown already has its animation.
    if (!isShown)
        slide->Initialize(animationPrefab, descLocKey, headerLocKey);
    return slide;
}

QQuickItem* SharedMinigameView::ShowWideSlideWithText(const QString& descLocKey,
                                                      const Callback<void()>& endInTweenCallback) {
    QQuickItem* slide =
        ShowWideGameStateSlide(_infoTextSlidePrefab, "wide_info_slide_" + descLocKey, endInTweenCallback);
    slide->setVisible(true);
    if (auto* text = ComponentOf<TumboText>(slide))
        text->SetText(Localization::Get(descLocKey));
    return slide;
}

// Clears the shelf, continue button, score boards and info lines, as the slide takes the whole
// screen. If a slide of this name is up, it is returned untouched and endInTweenCallback is not
// called.
QQuickItem* SharedMinigameView::ShowFullScreenGameStateSlide(const Template& prefab, const QString& slideLumName,
                                                             const Callback<void()>& endInTweenCallback) {
    if (slideLumName == _currentSlideName)
        return _currentSlide;
    HideShelf();
    HideContinueButton();
    HidePlayerScoreboard();
    HidePlayer2Scoreboard();
    HideTumboScoreboard();
    SetInfoTitleText({});
    HideGameStateSlide();
    return ShowGameStateSlide(slideLumName, prefab, _fullScreenGameSlideContainer, endInTweenCallback, 0);
}

// Makes a slide ahead of time, invisible, so that showing it later costs no loading. There is room
// for one: asking for another template destroys the one that waits, and asking for the same one
// returns it.
QQuickItem* SharedMinigameView::PrepareFullScreenGameStateSlide(const Template& prefab) {
    if (_preparedSlide && _preparedPrefab == prefab)
        return _preparedSlide;
    Destroy(_preparedSlide);
    // Made invisible from the start, so that it is not seen even for one frame.
    _preparedSlide = Scene::Instantiate(prefab, _fullScreenGameSlideContainer, {{"visible", false}});
    _preparedPrefab = prefab;
    return _preparedSlide;
}

// Hands out the waiting slide if both template and container fit, else null. Slides wait in the
// full-screen container, so a wide or narrow slide of the same template is still made anew.
QQuickItem* SharedMinigameView::TakePreparedSlide(const Template& prefab, const QQuickItem* container) {
    if (!_preparedSlide || _preparedPrefab != prefab || _preparedSlide->parentItem() != container)
        return nullptr;
    // Emptying the pointer gives the slide away: it now lives and dies as the current slide, and a
    // later Prepare call makes another.
    QQuickItem* slide = std::exchange(_preparedSlide, nullptr);
    slide->setVisible(true);
    return slide;
}

QQuickItem* SharedMinigameView::ShowWideGameStateSlide(const Template& prefab, const QString& slideLumName,
                                                       const Callback<void()>& endInTweenCallback) {
    // The check stands before the hiding, so a repeated call changes nothing on the screen.
    if (slideLumName == _currentSlideName)
        return _currentSlide;
    // Unlike a full-screen slide, a wide one leaves the shelf and the continue button in place.
    HidePlayerScoreboard();
    HidePlayer2Scoreboard();
    HideTumboScoreboard();
    SetInfoTitleText({});
    HideGameStateSlide();
    return ShowGameStateSlide(slideLumName, prefab, _wideGameSlideContainer, endInTweenCallback, kSlideOffset);
}

QQuickItem* SharedMinigameView::ShowNarrowGameStateSlide(const Template& prefab, const QString& slideLumName,
                                                         const Callback<void()>& endInTweenCallback) {
    if (slideLumName == _currentSlideName)
        return _currentSlide;
    // Clears only the info lines; score boards, shelf and buttons stay.
    SetInfoTitleText({});
    HideGameStateSlide();
    return ShowGameStateSlide(slideLumName, prefab, _narrowGameSlideContainer, endInTweenCallback, kSlideOffset);
}

QString SharedMinigameView::InfoTitleText() const {
    return _infoTitleTextLabel->Text();
}

void SharedMinigameView::SetInfoTitleText(const QString& text) {
    // Title and round line share one place, so setting either hides the other, even when the text
    // is empty. That is why SetInfoTitleText({}) is enough for the slide methods to clear both.
    _infoRoundLayoutElement->setVisible(false);
    _infoTitleLayoutElement->setVisible(!text.isEmpty());
    _infoTitleTextLabel->SetText(text);
}

QString SharedMinigameView::InfoRoundText() const {
    return _infoRoundTextLabel->Text();
}

void SharedMinigameView::SetInfoRoundText(const QString& text) {
    _infoTitleLayoutElement->setVisible(false);
    _infoRoundLayoutElement->setVisible(!text.isEmpty());
    _infoRoundTextLabel->SetText(text);
}

// Shows words in the small info frame and leaves all other widgets as they are. The frame is made
// visible first, since HideNarrowInfoTextSlide may have hidden it.
QQuickItem* SharedMinigameView::ShowNarrowInfoTextSlideWithKey(const QString& localizationKey,
                                                               const Callback<void()>& endInTweenCallback,
                                                               const FormatArgs& args) {
    _infoTextSlideLayoutElement->setVisible(true);
    QQuickItem* slide = ShowGameStateSlide("info_slide_" + localizationKey, _infoTextSlidePrefab,
                                           _infoTextGameSlideContainer, endInTweenCallback, kSlideOffset);
    // Set on every call: the name holds the key but not the arguments, so the same key with new
    // arguments keeps the slide and changes its words.
    if (auto* text = ComponentOf<TumboText>(slide))
        text->SetText(args.empty() ? Localization::Get(localizationKey)
                                   : Localization::GetWithArgs(localizationKey, args));
    return slide;
}

void SharedMinigameView::HideNarrowInfoTextSlide() {
    _infoTextSlideLayoutElement->setVisible(false);
    // Its words go with their frame: kept, they would fade out over the next words that the frame shows.
    if (_currentSlide && _currentSlide->parentItem() == _infoTextGameSlideContainer)
        HideGameStateSlide();
    // The slide just hidden is now the leaving one, as is one hidden shortly before. Both are cut
    // short here.
    if (_transitionOutSlide && _transitionOutSlide->parentItem() == _infoTextGameSlideContainer) {
        _slideOutTween.Kill();
        Destroy(_transitionOutSlide);
    }
}

// The one place where slides are made current. It retires the old slide, takes a prepared one or
// makes a new one, and then picks the entry: at once for the first slide or a swap within one
// container, otherwise sliding and fading in.
QQuickItem* SharedMinigameView::ShowGameStateSlide(const QString& slideName, const Template& slidePrefab,
                                                   QQuickItem* slideContainer,
                                                   const Callback<void()>& endInTweenCallback,
                                                   float transitionXOffset) {
    // The callback is not run in this case, so a caller must not count on it for a slide that is
    // up.
    if (slideName == _currentSlideName)
        return _currentSlide;
    // Does nothing when a caller has hidden the slide already. It comes before the new name is
    // set, because it reports the old name and clears it.
    HideGameStateSlide();
    _currentSlideName = slideName;
    Lum::Event("ui.slide.enter", slideName);
    UpdateButtonLumViewControllerNames(slideName);

    QQuickItem* slide = TakePreparedSlide(slidePrefab, slideContainer);
    if (!slide)
        slide = Scene::Instantiate(slidePrefab, slideContainer);
    _currentSlide = slide;
    CanvasGroup& group = CanvasGroup::Of(slide);
    group.SetInteractable(true);
    group.SetBlocksTouches(true);
    _slideInTween.Kill();
    // Set after the old slide has begun to leave, so that one goes by its own offset: a
    // full-screen slide fades on the spot even when a wide one follows.
    _slideXOffset = transitionXOffset;
    // Words that take the place of others swap with them at once, so that the two never show through each other.
    const bool replacesInPlace = _transitionOutSlide && _transitionOutSlide->parentItem() == slideContainer;
    if (replacesInPlace) {
        _slideOutTween.Kill();
        Destroy(_transitionOutSlide);
    }
    // The screen's first slide stands there as the screen opens, so that it never opens blank.
    if (!std::exchange(_hasShownSlide, true) || replacesInPlace) {
        // The callback still goes through the tween, so _slideInTween stands for the entry here
        // too.
        _slideInTween = Tween::Sequence(this).AppendCallback(endInTweenCallback);
        return slide;
    }
    // Invisible until its turn, since it may have to wait for the old slide.
    slide->setOpacity(0);

    // Slides of two sizes overlap: the next one comes in once the last has faded, or its words would show through.
    const bool followsALeavingSlide = _transitionOutSlide && !Scene::IsDestroyed(_transitionOutSlide);
    const QPointF from = AnchoredPosition(slide) + QPointF(_slideXOffset, 0);
    // After a leaving slide this waits 0.25 s and then comes in for 0.25 s, so the callback runs
    // after about 0.5 s; with none leaving, after 0.25 s. From() makes the offset position the
    // start and the slide's own place the end.
    _slideInTween = Tween::Sequence(this)
                        .AppendInterval(followsALeavingSlide ? kSlideSeconds : 0)
                        .Append(Tween::AnchoredMove(slide, from, kSlideSeconds).From().SetEase(Ease::OutQuad))
                        .Join(Tween::Fade(slide, 1, kSlideSeconds).SetEase(Ease::OutQuad))
                        .AppendCallback(endInTweenCallback);
    return slide;
}

// Starts the exit and frees the current slot at once, so a new slide can be shown while the old
// one fades. Without a slide it does nothing.
void SharedMinigameView::HideGameStateSlide() {
    if (!_currentSlide)
        return;
    // There is room for one leaving slide, so an earlier one still fading is removed now.
    Destroy(_transitionOutSlide);
    Lum::Event("ui.slide.exit", _currentSlideName);
    _transitionOutSlide = _currentSlide;
    _currentSlide = nullptr;
    _currentSlideName.clear();
    _slideOutTween.Kill();

    QQuickItem* leaving = _transitionOutSlide;
    // Moves by the offset the slide came in with, turned round: in from +100, out to -100,
    // relative to where it stands. Hidden halfway through its entry, it leaves from there.
    _slideOutTween =
        Tween::Sequence(this)
            .Append(
                Tween::AnchoredMove(leaving, {-_slideXOffset, 0}, kSlideSeconds).SetRelative().SetEase(Ease::OutQuad))
            .Join(Tween::Fade(leaving, 0, kSlideSeconds))
            .OnComplete({this, [leaving = QPointer(leaving)] { Destroy(leaving); }});
}

// The difficulty panel

DifficultySelectButtonPanel*
SharedMinigameView::ShowDifficultySelectButtons(const std::vector<DifficultySelectOptionData>& options,
                                                int highestDifficultyAvailable,
                                                const Callback<void()>& endInTweenCallback, int selectedDifficulty) {
    // A panel that is up is returned as it is: the new options are not applied and the callback is
    // not called.
    if (_difficultySelectButtonPanelInstance)
        return _difficultySelectButtonPanelInstance;
    // The panel is content of the shelf, so a shelf comes in with it if there was none.
    QQuickItem* content = ShelfWidget()->SetShelfContent(_difficultySelectButtonPanelPrefab, endInTweenCallback);
    _difficultySelectButtonPanelInstance = ComponentOf<DifficultySelectButtonPanel>(content);
    _difficultySelectButtonPanelInstance->Initialize(options, highestDifficultyAvailable, selectedDifficulty);
    return _difficultySelectButtonPanelInstance;
}

void SharedMinigameView::HideDifficultySelectButtonPanel() {
    ShelfWidget()->HideContent();
    // Forgetting the panel lets the next call build one with fresh options.
    _difficultySelectButtonPanelInstance = nullptr;
}

// Spinner, banner and video

// A spinner shown again while the one just hidden leaves, as when a game's start hides it and the game shows it again
// at once, is that one, put back: one spinner turns on, rather than a second coming in while the first goes.
void SharedMinigameView::ShowSpinnerWidget() {
    // The remembered spinner is used up by this call, whether it can be put back or not.
    SpinnerWidget* const last = std::exchange(_leavingSpinner, nullptr);
    const auto leaving = last ? _hideWidgetSequences.find(last) : _hideWidgetSequences.end();
    // Only a spinner whose exit still runs can be put back. Once the exit has ended, its map entry
    // is gone and a new spinner is made below.
    if (!_spinnerWidgetInstance && leaving != _hideWidgetSequences.end()) {
        _spinnerWidgetInstance = last;
        // Rewinding restores the look from before the exit; the kill then stops the callback that
        // would destroy the spinner.
        leaving->second.Rewind();
        leaving->second.Kill();
        _hideWidgetSequences.erase(leaving);
        // Listed directly, not through AddWidget, which would play the entry animation again.
        // HideWidget had taken it off the list.
        _activeWidgets.emplace_back(_spinnerWidgetInstance);
        return;
    }
    CreateWidgetIfNull(_spinnerWidgetInstance, _spinnerWidgetPrefab, ContentLayer::Overlay);
}

void SharedMinigameView::HideSpinnerWidget() {
    // Remembered before HideAndForget lets go of the pointer, as ShowSpinnerWidget needs it to
    // find the running exit.
    _leavingSpinner = _spinnerWidgetInstance;
    HideAndForget(_spinnerWidgetInstance);
}

void SharedMinigameView::PlayBannerAnimation(const QString& textToDisplay, const Callback<void()>& animationEndCallback,
                                             float customSlowDurationSeconds, bool playSound) {
    // The same animation in the default banner colour.
    PlayBannerAnimation(textToDisplay, UIColorPalette::DefaultBannerColor(), animationEndCallback,
                        customSlowDurationSeconds, playSound);
}

void SharedMinigameView::PlayBannerAnimation(const QString& textToDisplay, const QColor& bannerColor,
                                             const Callback<void()>& animationEndCallback,
                                             float customSlowDurationSeconds, bool playSound) {
    PrepareBanner();
    _bannerWidgetInstance->PlayBannerAnimation(textToDisplay, bannerColor, animationEndCallback,
                                               customSlowDurationSeconds, playSound);
}

bool SharedMinigameView::BannerShowing() const {
    return _bannerWidgetInstance && _bannerWidgetInstance->Showing();
}

// One banner is made and then reused for every text. It is not on the widget list, so the widgets'
// entry and exit animations pass it by.
void SharedMinigameView::PrepareBanner() {
    if (_bannerWidgetInstance)
        return;
    _bannerWidgetInstance = Scene::Instantiate<Banner>(_bannerWidgetPrefab, _bannerContainer);
    _bannerWidgetInstance->Init();
}

// Lets a game have the banner's colours painted before the first one plays; it makes the banner if
// need be.
void SharedMinigameView::PaintBannerAhead(const std::vector<QColor>& colors) {
    PrepareBanner();
    _bannerWidgetInstance->PaintAhead(std::vector<Color>(colors.begin(), colors.end()));
}

void SharedMinigameView::PlayVideo(const QString& videoPath, const Callback<void()>& onVideoContinue,
                                   bool showSkipButton) {
    // Each call makes a new player, which DestroyVideo removes when its continue button is used.
    _showTumboVideoInstance = Scene::Instantiate<ShowTumboVideo>(_showTumboVideoPrefab, this);
    _showTumboVideoInstance->ShowSkipButton(showSkipButton);
    // The subtitles come from the challenge whatever the path is, so Initialize must have run.
    _showTumboVideoInstance->PlayVideo(videoPath, _challengeData->ChallengeVideoSubtitles.VideoSubtitles);
    // An empty handler is not added. The caller's handler is added ahead of the one that destroys
    // the video.
    if (onVideoContinue)
        _showTumboVideoInstance->OnContinueButton += onVideoContinue;
    _showTumboVideoInstance->OnContinueButton += {this, &SharedMinigameView::DestroyVideo};
}

void SharedMinigameView::DestroyVideo() {
    Destroy(_showTumboVideoInstance);
}

} // namespace Quor::Tumbo
