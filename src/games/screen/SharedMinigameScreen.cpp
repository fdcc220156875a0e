/*
 * Turns the calls of a game's rules into calls on SharedMinigameView and passes the view's quit
 * and close events back to the game. What is on show is the view's business; this side keeps just
 * the cube slide, to light its cubes later, and whether it has closed. The opener at the end works
 * in three asynchronous steps, bundle, template and view, and hands over the wrapped view, or
 * nullptr when the bundle or the template fails. Its Release gives the bundle back once there have
 * been as many releases as opens.
 */
#include "games/screen/SharedMinigameScreen.h"

#include "engine/assets/AssetBundleManager.h"
#include "games/screen/MinigameUIPrefabHolder.h"
#include "games/screen/SharedMinigameView.h"
#include "games/screen/slides/ChallengeEndedDialog.h"
#include "games/screen/slides/DifficultySelectButtonPanel.h"
#include "games/screen/slides/ShowTumboCubeSlide.h"
#include "games/screen/widgets/ChallengeTitleWidget.h"
#include "games/screen/widgets/ScoreWidget.h"
#include "games/screen/widgets/ShelfWidget.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

// The view becomes the QObject parent, so the screen is deleted with it and needs no other owner.
SharedMinigameScreen::SharedMinigameScreen(SharedMinigameView& view) : QObject(&view), _view(&view) {
    view.QuitChallengeConfirmed += {this, [this] { _quitConfirmed(); }};
    // The flag lets ScreenClosed out once, however often the view reports the end of its close
    // animation.
    view.DialogCloseAnimationFinished += {this, [this] {
                                              if (!std::exchange(_hasClosed, true))
                                                  _screenClosed();
                                          }};
}

// Dereferences the pointer unchecked, so it may be called only while the view lives.
SharedMinigameView& SharedMinigameScreen::View() const {
    return *_view;
}

// Gives the view, not this wrapper.
QObject* SharedMinigameScreen::ScreenObject() {
    return _view;
}

// Neither branch raises ScreenClosed itself: that waits for the view's
// DialogCloseAnimationFinished.
void SharedMinigameScreen::CloseScreen(bool animated) {
    if (animated)
        View().CloseDialog();
    else
        View().CloseDialogImmediately();
}

// Comes before the quit button and the videos: the view reads from this data whether it is a
// minigame, the instruction video's path and the subtitles.
void SharedMinigameScreen::Initialize(ChallengeDataPtr data) {
    View().Initialize(std::move(data));
}

// TitleWidget() makes the widget when there is none, so setting a title also shows it; a later
// call changes the words in place.
void SharedMinigameScreen::SetTitle(const QString& title, const QString& subtitle) {
    View().TitleWidget()->SetText(title);
    View().TitleWidget()->SetSubtitleText(subtitle);
}

void SharedMinigameScreen::HideTitleWidget() {
    View().HideTitleWidget();
}

void SharedMinigameScreen::ShowQuitButton() {
    View().ShowQuitButton();
}

// The same button as ShowQuitButton gives, with its question switched off; calling the other one
// switches it on again.
void SharedMinigameScreen::ShowQuitButtonWithoutAsking() {
    View().ShowQuitButtonWithoutAsking();
}

void SharedMinigameScreen::HideQuitButton() {
    View().HideQuitButton();
}

void SharedMinigameScreen::InitializeColor(const QColor& baseColor) {
    View().InitializeColor(baseColor);
}

void SharedMinigameScreen::ShowMiddleBackground() {
    View().ShowMiddleBackground();
}

void SharedMinigameScreen::HideMiddleBackground() {
    View().HideMiddleBackground();
}

void SharedMinigameScreen::ShowLockedBackground() {
    View().ShowLockedBackground();
}

void SharedMinigameScreen::HideLockedBackground() {
    View().HideLockedBackground();
}

void SharedMinigameScreen::ShowSpinnerWidget() {
    View().ShowSpinnerWidget();
}

void SharedMinigameScreen::HideSpinnerWidget() {
    View().HideSpinnerWidget();
}

void SharedMinigameScreen::PlayVideo(const QString& videoPath, const Handler& onVideoContinue, bool showSkipButton) {
    View().PlayVideo(videoPath, onVideoContinue, showSkipButton);
}

void SharedMinigameScreen::ShowInstructionsVideoButton() {
    View().ShowInstructionsVideoButton();
}

void SharedMinigameScreen::ShowShelf() {
    View().ShowShelf();
}

void SharedMinigameScreen::ShowTallShelf(bool showTall) {
    View().ShowTallShelf(showTall);
}

void SharedMinigameScreen::HideShelf() {
    View().HideShelf();
}

// ShelfWidget() in the view shows a shelf when none is up, so this call and the four below can
// bring one in.
void SharedMinigameScreen::SetShelfText(const QString& text) {
    View().ShelfWidget()->SetWidgetText(text);
}

void SharedMinigameScreen::GrowShelfBackground() {
    View().ShelfWidget()->GrowShelfBackground();
}

void SharedMinigameScreen::ShrinkShelfBackground() {
    View().ShelfWidget()->ShrinkShelfBackground();
}

void SharedMinigameScreen::MoveShelfCarat(float xWorldPosition) {
    View().ShelfWidget()->MoveCarat(xWorldPosition);
}

void SharedMinigameScreen::ShelfCaratLeave() {
    View().ShelfWidget()->HideCaratOffscreenLeft();
}

void SharedMinigameScreen::SetInfoTitleText(const QString& text) {
    View().SetInfoTitleText(text);
}

void SharedMinigameScreen::ShowWideSlideWithText(const QString& descLocKey, const Handler& endInTween) {
    View().ShowWideSlideWithText(descLocKey, endInTween);
}

void SharedMinigameScreen::ShowWideAnimationSlide(const QString& descLocKey, const QString& slideLumName,
                                                  const Template& animationPrefab, const QString& headerLocKey) {
    // The empty argument is the callback for the end of the entry, which this interface does not
    // offer.
    View().ShowWideAnimationSlide(descLocKey, slideLumName, animationPrefab, {}, headerLocKey);
}

void SharedMinigameScreen::HideGameStateSlide() {
    View().HideGameStateSlide();
}

// Keeps the slide for LightUpCubes. The QPointer turns null when the slide is destroyed.
void SharedMinigameScreen::ShowTumboCubesSlide(int numCubesRequired, bool showTransparentCube) {
    _cubeSlide = View().ShowTumboCubesSlide(numCubesRequired, showTransparentCube);
}

// Does nothing before the cube slide has been shown or after it has been destroyed, so a cube
// count that comes late does no harm.
void SharedMinigameScreen::LightUpCubes(int numCubes) {
    if (!_cubeSlide)
        return;
    _cubeSlide->LightUpCubes(numCubes);
    _cubeSlide->SayCubesFound(numCubes);
}

void SharedMinigameScreen::ShowWinnerStateSlide(bool playerWon, const QString& centerText, const QString& footerText) {
    View().ShowWinnerStateSlide(playerWon, centerText, footerText);
}

// The view has filled the slide with the data by the time it returns it, so the rewards can be
// displayed at once.
void SharedMinigameScreen::ShowChallengeEndedSlide(ChallengeDataPtr data) {
    View().ShowChallengeEndedSlide(std::move(data))->DisplayRewards();
}

void SharedMinigameScreen::HideScoreboards() {
    View().HidePlayerScoreboard();
    View().HidePlayer2Scoreboard();
    View().HideTumboScoreboard();
}

// The board getters make a board that is missing, so both are up afterwards. Just one is marked
// and the other dimmed: with playerWon true, the player's board wins and stays bright while
// Tumbo's is dimmed.
void SharedMinigameScreen::MarkScoreboardWinner(bool playerWon) {
    View().PlayerScoreboard()->SetIsWinner(playerWon);
    View().PlayerScoreboard()->SetDim(!playerWon);
    View().TumboScoreboard()->SetIsWinner(!playerWon);
    View().TumboScoreboard()->SetDim(playerWon);
}

void SharedMinigameScreen::ShowContinueButtonCentered(const Handler& clicked, const QString& buttonText,
                                                      const QString& lumButtonName) {
    View().ShowContinueButtonCentered(clicked, buttonText, lumButtonName);
}

void SharedMinigameScreen::ShowContinueButtonOffset(const Handler& clicked, const QString& buttonText,
                                                    const QString& shelfText, const QColor& shelfTextColor,
                                                    const QString& lumButtonName) {
    View().ShowContinueButtonOffset(clicked, buttonText, shelfText, shelfTextColor, lumButtonName);
}

void SharedMinigameScreen::EnableContinueButton(bool enable) {
    View().EnableContinueButton(enable);
}

void SharedMinigameScreen::SetContinueButtonSupplementText(const QString& text, const QColor& color) {
    View().SetContinueButtonSupplementText(text, color);
}

void SharedMinigameScreen::HideContinueButton() {
    View().HideContinueButton();
}

// Reports the panel's first choice through entered and later ones through selected. Both get the
// choice's x position, whether it is unlocked, and its data.
void SharedMinigameScreen::ShowDifficultySelectButtons(
    const std::vector<DifficultySelectOptionData>& options, int highestDifficultyAvailable, int selectedDifficulty,
    const Callback<void(float, bool, const DifficultySelectOptionData*)>& entered,
    const Callback<void(float, bool, const DifficultySelectOptionData*)>& selected) {
    // The callback has to exist before the view returns the panel, so it shares this slot, which
    // is filled after the call.
    auto panel = std::make_shared<QPointer<DifficultySelectButtonPanel>>();
    // The panel says nothing of its first choice, which the game reads once the panel has come in.
    const Callback<void()> hasEntered{this, [=] {
                                          DifficultySelectButtonPanel* shown = *panel;
                                          // Null when the panel was destroyed before it had come
                                          // in; then neither callback is used.
                                          if (!shown)
                                              return;
                                          const DifficultySelectOptionData* choice = shown->SelectedDifficulty();
                                          // A level is unlocked up to and including the highest:
                                          // with 2 available, choice 2 gives true and choice 3
                                          // gives false.
                                          entered(shown->GetCurrentlySelectedXWorldPosition(),
                                                  highestDifficultyAvailable >= choice->DifficultyId, choice);
                                          // Subscribed after the first choice has been reported,
                                          // so selected hears only of changes that follow it.
                                          shown->OnDifficultySelected += selected;
                                      }};
    *panel = View().ShowDifficultySelectButtons(options, highestDifficultyAvailable, hasEntered, selectedDifficulty);
}

void SharedMinigameScreen::HideDifficultySelectButtonPanel() {
    View().HideDifficultySelectButtonPanel();
}

// Counts the open at once, before anything has loaded, so a Release during the load finds it. A
// failed open stays counted and needs its Release too.
void SharedMinigameScreenOpener::Open(std::shared_ptr<const ChallengeData> /*challenge*/,
                                      Callback<void(IGameScreen*)> opened) {
    ++_loaded;
    // Opens that overlap share one token; after the last release a new one is made.
    if (!_opening)
        _opening = std::make_unique<QObject>();
    // The bundle counts this load once it is in, even when it has been given up meanwhile.
    AssetBundleManager::Instance()->LoadAssetBundleAsync(
        kBundleName,
        {&_owner, [=, this, opening = QPointer<QObject>(_opening.get())](bool loaded) {
             // The token this load started with is gone. With Open, Release, Open in a row, the
             // first load ends here and gives its count back, while the second goes on with the
             // new token.
             if (!opening) {
                 if (loaded)
                     AssetBundleManager::Instance()->UnloadAssetBundle(kBundleName);
                 return;
             }
             if (!loaded) {
                 Lum::Error("GameBase.LoadMinigameUIAssetBundle",
                            QString("Failed to load asset bundle ") + kBundleName);
                 opened(nullptr);
                 return;
             }
             // Tied to the token, so a release while the template loads drops this step.
             MinigameUIPrefabHolder::LoadSharedMinigameViewPrefab(
                 kBundleName,
                 {opening.data(), [=, this](Template view) {
                      if (!view) {
                          Lum::Error("GameBase.LoadSharedMinigameView", "Failed to load shared minigame view");
                          opened(nullptr);
                          return;
                      }
                      // The screen made here belongs to the view it wraps, so whoever receives it
                      // must not delete it.
                      UIManager::OpenView<SharedMinigameView>(
                          view, {&_owner, [=](SharedMinigameView* made) { opened(new SharedMinigameScreen(*made)); }});
                  }});
         }});
}

// Extra calls at zero do nothing. With two opens, the first release only counts down from 2 to 1
// and the second unloads.
void SharedMinigameScreenOpener::Release() {
    if (_loaded > 0 && --_loaded == 0) {
        // The token goes before the bundle, so that no waiting step goes on with a bundle that has
        // been given back.
        _opening.reset();
        AssetBundleManager::Instance()->UnloadAssetBundle(kBundleName);
    }
}

} // namespace Quor::Tumbo
