/*
 * Makes, shows and takes away the shared widgets of a minigame view, keeping one current instance
 * per kind. The getters build on demand and pass the new widget to AddWidget, which lists it and,
 * once the opening of the view has started, plays its entry. Hiding goes through HideWidget, which
 * stops a running entry, plays the exit and destroys the widget at its end. The two sequence maps,
 * keyed by widget, are shared by both and keep an entry and an exit from running on one widget
 * together. The banner stays outside this path and is reused while it lives.
 */
#include "games/screen/SharedMinigameViewWidgets.h"

#include "games/screen/slides/DifficultySelectButtonPanel.h"
#include "games/screen/widgets/Banner.h"
#include "games/screen/widgets/ChallengeProgressWidget.h"
#include "games/screen/widgets/ChallengeTitleWidget.h"
#include "games/screen/widgets/ScoreWidget.h"
#include "games/screen/widgets/ShelfWidget.h"
#include "games/screen/widgets/SpinnerWidget.h"
#include "games/screen/widgets/TumboStatusWidget.h"
#include "platform/text/EnumNames.h"
#include "ui/dialogs/UIColorPalette.h"

namespace Quor::Tumbo {

// Coming and going

QQuickItem* SharedMinigameViewWidgets::ContainerOf(ContentLayer layer) {
    switch (layer) {
    case ContentLayer::Overlay:
        return _overlayWidgetContainer;
    case ContentLayer::Middle:
        return _middleWidgetContainer;
    case ContentLayer::Bottom:
        return _bottomWidgetContainer;
    }
    // The three layers are handled above, so the view itself is the parent only for a value
    // outside the enum.
    return this;
}

void SharedMinigameViewWidgets::AddWidget(MinigameWidget* widget) {
    _activeWidgets.emplace_back(widget);
    // Before the view opens, being listed is enough and no entry is made here. An entry that is
    // already running is left to finish rather than started again.
    if (!_openAnimationStarted || _addWidgetSequences.contains(widget))
        return;
    // A widget added back while it leaves must lose its exit first, since the end of that exit
    // destroys it.
    if (const auto leaving = _hideWidgetSequences.find(widget); leaving != _hideWidgetSequences.end()) {
        leaving->second.Kill();
        _hideWidgetSequences.erase(leaving);
    }
    const Tween entry = widget->CreateOpenAnimSequence();
    entry.AppendCallback({this, [this, widget] { _addWidgetSequences.erase(widget); }}).Play();
    // Kept so that HideWidget can stop the entry halfway; the callback above drops it when the
    // entry ends by itself.
    _addWidgetSequences[widget] = entry;
}

void SharedMinigameViewWidgets::HideWidget(MinigameWidget* widget) {
    if (!widget)
        return;
    // Taken off the list at once, not at the end of the exit, so a leaving widget no longer counts
    // as active. Hiding it a second time stops at the next check and starts no second exit.
    std::erase(_activeWidgets, widget);
    if (_hideWidgetSequences.contains(widget))
        return;
    if (const auto entering = _addWidgetSequences.find(widget); entering != _addWidgetSequences.end()) {
        entering->second.Kill();
        _addWidgetSequences.erase(entering);
    }
    const Tween exit = widget->CreateCloseAnimSequence();
    // The widget may be destroyed by something else while its exit plays. The raw pointer
    // therefore serves only as the map key, and the QPointer tells whether there is still a widget
    // to destroy.
    exit.AppendCallback({this,
                         [this, widget, alive = QPointer(widget)] {
                             _hideWidgetSequences.erase(widget);
                             if (alive)
                                 alive->DestroyWidgetImmediately();
                         }})
        .Play();
    _hideWidgetSequences[widget] = exit;
}

// Title, status and progress

ChallengeTitleWidget* SharedMinigameViewWidgets::TitleWidget() {
    // Does nothing while a title is live. If there is none and the view is already destroyed, no
    // title is made and the caller gets null.
    CreateWidgetIfNull(_titleWidgetInstance, _titleWidgetPrefab, ContentLayer::Overlay);
    return _titleWidgetInstance;
}

void SharedMinigameViewWidgets::HideTitleWidget() {
    // The pointer is cleared at once while the old title is still leaving, so a call to
    // TitleWidget in that time makes a second one.
    HideAndForget(_titleWidgetInstance);
}

TumboStatusWidget* SharedMinigameViewWidgets::AttemptBar() {
    CreateWidgetIfNull(_tumboStatusInstance, _tumboStatusPrefab, ContentLayer::Overlay);
    return _tumboStatusInstance;
}

ChallengeProgressWidget* SharedMinigameViewWidgets::ProgressBar() {
    CreateWidgetIfNull(_challengeProgressWidgetInstance, _challengeProgressWidgetPrefab, ContentLayer::Overlay);
    return _challengeProgressWidgetInstance;
}

// Score boards

ScoreWidget* SharedMinigameViewWidgets::TumboScoreboard() {
    // The boards have containers of their own instead of a layer's, so they are made by
    // CreateScoreWidget and not by CreateWidgetIfNull. The sign of the offset sets the side: with
    // 600, this board and the second player's get 600, and the first player's gets -600.
    if (!_tumboScoreWidgetInstance)
        _tumboScoreWidgetInstance =
            CreateScoreWidget(_tumboScoreContainer, _scoreEnterAnimationXOffset, _tumboPortraitSprite, false);
    return _tumboScoreWidgetInstance;
}

ScoreWidget* SharedMinigameViewWidgets::PlayerScoreboard() {
    if (!_playerScoreWidgetInstance)
        _playerScoreWidgetInstance =
            CreateScoreWidget(_playerScoreContainer, -_scoreEnterAnimationXOffset, _playerPortraitSprite, true);
    return _playerScoreWidgetInstance;
}

ScoreWidget* SharedMinigameViewWidgets::Player2Scoreboard() {
    if (!_player2ScoreWidgetInstance)
        _player2ScoreWidgetInstance =
            CreateScoreWidget(_player2ScoreContainer, _scoreEnterAnimationXOffset, _player2PortraitSprite, true);
    return _player2ScoreWidgetInstance;
}

void SharedMinigameViewWidgets::HideTumboScoreboard() {
    HideAndForget(_tumboScoreWidgetInstance);
}

void SharedMinigameViewWidgets::HidePlayerScoreboard() {
    HideAndForget(_playerScoreWidgetInstance);
}

void SharedMinigameViewWidgets::HidePlayer2Scoreboard() {
    HideAndForget(_player2ScoreWidgetInstance);
}

ScoreWidget* SharedMinigameViewWidgets::CreateScoreWidget(QQuickItem* widgetParent, float animationOffset,
                                                          const QUrl& portrait, bool isPlayer) {
    // The normal board is the starting choice, so an unknown type is logged and still gives a
    // usable board.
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
        Lum::Error("SharedMinigameView.CreateScoreWidget", "ScoreBoardType is unknown - " + EnumName(_scoreBoardType));
    }
    auto* board = Scene::Instantiate<ScoreWidget>(prefab, widgetParent);
    board->SetAnimationXOffset(animationOffset);
    board->SetPortrait(portrait);
    board->SetIsWinner(false);
    board->SetIsPlayer(isPlayer);
    board->SetDim(false);
    // Comes after the setters because AddWidget may create the entry animation right away, and the
    // offset has to be in place by then.
    AddWidget(board);
    return board;
}

// The shelf

ShelfWidget* SharedMinigameViewWidgets::ShelfWidget() {
    ShowShelf();
    return _shelfWidgetInstance;
}

void SharedMinigameViewWidgets::ShowShelf() {
    CreateWidgetIfNull(_shelfWidgetInstance, _shelfWidgetPrefab, ContentLayer::Overlay);
}

void SharedMinigameViewWidgets::ShowTallShelf(bool showTall) {
    // HideShelf clears the pointer, without which CreateWidgetIfNull would find the old shelf and
    // make nothing. A live shelf is replaced even when it already has the wanted height, and the
    // new one enters while the old one leaves.
    if (_shelfWidgetInstance)
        HideShelf();
    if (showTall)
        CreateWidgetIfNull(_shelfWidgetInstance, _tallShelfWidgetPrefab, ContentLayer::Overlay);
    else
        ShowShelf();
}

void SharedMinigameViewWidgets::HideShelf() {
    HideAndForget(_shelfWidgetInstance);
}

// The difficulty panel

DifficultySelectButtonPanel* SharedMinigameViewWidgets::ShowDifficultySelectButtons(
    const std::vector<DifficultySelectOptionData>& options, int highestDifficultyAvailable,
    const Callback<void()>& endInTweenCallback, int selectedDifficulty) {
    // With a panel already up, the arguments are ignored: its options and selection stay, and
    // endInTweenCallback is not passed on.
    if (_difficultySelectButtonPanelInstance)
        return _difficultySelectButtonPanelInstance;
    // ShelfWidget() keeps whichever shelf is live, tall or normal, and makes a normal one only if
    // there is none.
    QQuickItem* content = ShelfWidget()->SetShelfContent(_difficultySelectButtonPanelPrefab, endInTweenCallback);
    _difficultySelectButtonPanelInstance = ComponentOf<DifficultySelectButtonPanel>(content);
    _difficultySelectButtonPanelInstance->Initialize(options, highestDifficultyAvailable, selectedDifficulty);
    return _difficultySelectButtonPanelInstance;
}

void SharedMinigameViewWidgets::HideDifficultySelectButtonPanel() {
    ShelfWidget()->HideContent();
    // Forgotten at once, so the next request builds a new panel with its own options.
    _difficultySelectButtonPanelInstance = nullptr;
}

// Spinner and banner

// A spinner shown again while the one just hidden leaves, as when a game's start hides it and the game shows it again
// at once, is that one, put back: one spinner turns on, rather than a second coming in while the first goes.
void SharedMinigameViewWidgets::ShowSpinnerWidget() {
    // The remembered spinner is used up by this call, whichever way it goes on. It can be put back
    // only while its exit is still in the map; after that a new one is made.
    SpinnerWidget* const last = std::exchange(_leavingSpinner, nullptr);
    const auto leaving = last ? _hideWidgetSequences.find(last) : _hideWidgetSequences.end();
    if (!_spinnerWidgetInstance && leaving != _hideWidgetSequences.end()) {
        _spinnerWidgetInstance = last;
        // Rewinding first returns the spinner to how it looked before the exit began; killing then
        // keeps the exit from reaching the callback that destroys it.
        leaving->second.Rewind();
        leaving->second.Kill();
        _hideWidgetSequences.erase(leaving);
        // HideWidget took it off the list. It is put back directly because AddWidget would play an
        // entry on a spinner that is already in place.
        _activeWidgets.emplace_back(_spinnerWidgetInstance);
        return;
    }
    CreateWidgetIfNull(_spinnerWidgetInstance, _spinnerWidgetPrefab, ContentLayer::Overlay);
}

void SharedMinigameViewWidgets::HideSpinnerWidget() {
    // Must come before HideAndForget, which clears the instance pointer.
    _leavingSpinner = _spinnerWidgetInstance;
    HideAndForget(_spinnerWidgetInstance);
}

void SharedMinigameViewWidgets::PlayBannerAnimation(const QString& textToDisplay,
                                                    const Callback<void()>& animationEndCallback,
                                                    float customSlowDurationSeconds, bool playSound) {
    PlayBannerAnimation(textToDisplay, UIColorPalette::DefaultBannerColor(), animationEndCallback,
                        customSlowDurationSeconds, playSound);
}

void SharedMinigameViewWidgets::PlayBannerAnimation(const QString& textToDisplay, const QColor& bannerColor,
                                                    const Callback<void()>& animationEndCallback,
                                                    float customSlowDurationSeconds, bool playSound) {
    PrepareBanner();
    _bannerWidgetInstance->PlayBannerAnimation(textToDisplay, bannerColor, animationEndCallback,
                                               customSlowDurationSeconds, playSound);
}

bool SharedMinigameViewWidgets::BannerShowing() const {
    return _bannerWidgetInstance && _bannerWidgetInstance->Showing();
}

void SharedMinigameViewWidgets::PrepareBanner() {
    if (_bannerWidgetInstance)
        return;
    // Does not go through AddWidget, so the banner has no entry or exit sequence and is not in the
    // active list.
    _bannerWidgetInstance = Scene::Instantiate<Banner>(_bannerWidgetPrefab, _bannerContainer);
    _bannerWidgetInstance->Init();
}

void SharedMinigameViewWidgets::PaintBannerAhead(const std::vector<QColor>& colors) {
    PrepareBanner();
    _bannerWidgetInstance->PaintAhead(std::vector<Color>(colors.begin(), colors.end()));
}

} // namespace Quor::Tumbo
