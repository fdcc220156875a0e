/*
 * Writes down what a game asks of its screen as readable strings and keeps the handlers that a
 * test needs to act as the player. Both ways of closing end in FinishClosing, which announces the
 * close and then destroys the object. The opener creates such a screen in the scene or, when told
 * to fail, logs an error and answers with null.
 */
#include "support/games/FakeGameScreen.h"

#include "data/challenges/ChallengeData.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo::Testing {

void FakeGameScreen::CloseScreen(bool animated) {
    ++closes;
    calls << (animated ? "Close" : "CloseImmediately");
    // The first close wins: later ones are counted and logged above but start nothing, so an
    // immediate close does not cut short an animated one.
    if (std::exchange(_isClosing, true))
        return;
    if (animated)
        StartRoutine(CloseAfterAnimation());
    else
        FinishClosing();
}

Routine FakeGameScreen::CloseAfterAnimation() {
    co_await Seconds(0.25);
    FinishClosing();
}

// Listeners hear of the close before Destroy is called, so they can still reach the screen from
// their handlers.
void FakeGameScreen::FinishClosing() {
    StopAllRoutines();
    _closed();
    Destroy(this);
}

void FakeGameScreen::Initialize(ChallengeDataPtr data) {
    calls << "Initialize: " + data->ChallengeID();
}

void FakeGameScreen::SetTitle(const QString& title, const QString& subtitle) {
    calls << "Title: " + title + (subtitle.isEmpty() ? "" : " / " + subtitle);
}

void FakeGameScreen::PlayVideo(const QString& videoPath, const Handler& onVideoContinue, bool showSkipButton) {
    calls << "PlayVideo: " + videoPath + (showSkipButton ? " (skip)" : "");
    // The video shares this slot with the continue buttons, so TapContinue also moves on from a
    // video.
    continueClicked = onVideoContinue;
}

// The handler is neither kept nor called, so whatever a game hangs on the end of the tween does
// not run with this screen.
void FakeGameScreen::ShowWideSlideWithText(const QString& descLocKey, const Handler&) {
    calls << "WideSlide: " + descLocKey;
}

void FakeGameScreen::ShowWideAnimationSlide(const QString& descLocKey, const QString& slideLumName, const Template&,
                                            const QString& headerLocKey) {
    calls << "AnimationSlide: " + descLocKey + " " + slideLumName + " " + headerLocKey;
}

void FakeGameScreen::ShowTumboCubesSlide(int numCubesRequired, bool showTransparentCube) {
    // For example, 3 cubes with the transparent one give "CubesSlide: 3 +transparent".
    calls << QString("CubesSlide: %1%2").arg(numCubesRequired).arg(showTransparentCube ? " +transparent" : "");
}

void FakeGameScreen::ShowWinnerStateSlide(bool playerWon, const QString& centerText, const QString& footerText) {
    // Empty texts keep their separators: a player's win without texts is recorded as "WinnerSlide:
    // player" followed by two spaces.
    calls << QString("WinnerSlide: %1 %2 %3").arg(playerWon ? "player" : "robot", centerText, footerText);
}

void FakeGameScreen::ShowChallengeEndedSlide(ChallengeDataPtr data) {
    calls << "ChallengeEndedSlide: " + data->ChallengeID();
}

void FakeGameScreen::MarkScoreboardWinner(bool playerWon) {
    calls << QString("ScoreboardWinner: ") + (playerWon ? "player" : "robot");
}

void FakeGameScreen::ShowContinueButtonCentered(const Handler& clicked, const QString& buttonText,
                                                const QString& lumButtonName) {
    calls << "Continue: " + buttonText + " " + lumButtonName;
    continueClicked = clicked;
}

void FakeGameScreen::ShowContinueButtonOffset(const Handler& clicked, const QString& buttonText,
                                              const QString& shelfText, const QColor&, const QString& lumButtonName) {
    // The shelf text is added only when there is one: "Continue: Go go_button / Ready?" against
    // "Continue: Go go_button".
    calls << "Continue: " + buttonText + " " + lumButtonName + (shelfText.isEmpty() ? "" : " / " + shelfText);
    continueClicked = clicked;
}

void FakeGameScreen::SetContinueButtonSupplementText(const QString& text, const QColor&) {
    calls << "ContinueText: " + text;
}

void FakeGameScreen::ShowDifficultySelectButtons(
    const std::vector<DifficultySelectOptionData>& options, int highestDifficultyAvailable, int selectedDifficulty,
    const Callback<void(float, bool, const DifficultySelectOptionData*)>& entered,
    const Callback<void(float, bool, const DifficultySelectOptionData*)>& selected) {
    calls << QString("Difficulties: %1 up to %2, %3 chosen")
                 .arg(options.size())
                 .arg(highestDifficultyAvailable)
                 .arg(selectedDifficulty);
    difficultySelected = selected;
    // A valid preselection is reported at once through `entered`, not `selected`. With three
    // options, 0 to 2 are reported and -1 or 3 are not. The pointer leads into the caller's
    // vector, so it is good only while that vector lives unchanged.
    if (selectedDifficulty >= 0 && selectedDifficulty < int(options.size()))
        entered(float(selectedDifficulty), true, &options[std::size_t(selectedDifficulty)]);
}

void FakeScreenOpener::Open(std::shared_ptr<const ChallengeData>, Callback<void(IGameScreen*)> opened) {
    // Counted before the failure check, so failed attempts are included.
    ++opens;
    if (fail) {
        Lum::Error("FakeScreenOpener.Open", "Failed to load shared minigame view");
        opened(nullptr);
        return;
    }
    screen = Scene::Create<FakeGameScreen>();
    opened(screen.data());
}

FakeScreenOpener& InstallFakeScreenOpener() {
    // The cast relies on Install handing back the object that was just passed in.
    return static_cast<FakeScreenOpener&>(Runtime::Install<IGameScreenOpener>(std::make_shared<FakeScreenOpener>()));
}

} // namespace Quor::Tumbo::Testing
