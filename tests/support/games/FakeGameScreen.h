/*
 * Gives tests a game screen that draws nothing and can be questioned afterwards. Games talk to it
 * through IGameScreen, and nearly every request becomes an entry in `calls`, in the order made.
 * The test reads those entries and answers as the player through the stored handlers and the quit
 * event. The opener hands the screen to the game by callback and keeps a pointer to it for the
 * test.
 */
#pragma once

#include "games/framework/IGameScreen.h"
#include "games/framework/IGameScreenOpener.h"
#include "platform/scene/SceneObject.h"

#include <QStringList>

namespace Quor::Tumbo::Testing {

/// A game's screen that writes down what the game shows on it, and offers the continue button's handler and the quit
/// button's confirmation to the test. An animated close takes a quarter of a second.
class FakeGameScreen : public SceneObject, public IGameScreen {
public:
    /// What was shown, one entry a call: "ShowQuitButton", "InfoTitle: You win!", …
    QStringList calls;
    // Set by PlayVideo and by both ways of showing the continue button, the latest replacing the
    // one before. HideContinueButton does not clear it.
    Handler continueClicked;
    // The last value given to EnableContinueButton, which leaves no entry in `calls`. TapContinue
    // does not look at it, so a test that cares whether the button can be tapped must check it
    // itself.
    bool continueEnabled = false;
    // Counts requests to close, including those made while a close is under way, so it can exceed
    // the number of times ScreenClosed is raised.
    int closes = 0;

    /// The user taps the continue button.
    void TapContinue() { continueClicked(); }
    // Raises the event whether or not a quit button was shown; check `calls` for that.
    void ConfirmQuit() { _quitConfirmed(); }
    // Compares whole entries, regardless of position or number: "InfoTitle: You win!" is found
    // where "You win!" alone is not.
    bool Shows(const QString& call) const { return calls.contains(call); }

    QObject* ScreenObject() override { return this; }
    void CloseScreen(bool animated) override;
    // Raised once at most, from FinishClosing: at once for an immediate close, after the delay for
    // an animated one.
    Event<>& ScreenClosed() override { return _closed; }
    Event<>& QuitConfirmed() override { return _quitConfirmed; }

    void Initialize(ChallengeDataPtr data) override;
    void SetTitle(const QString& title, const QString& subtitle) override;
    void HideTitleWidget() override { calls << "HideTitleWidget"; }
    void ShowQuitButton() override { calls << "ShowQuitButton"; }
    void ShowQuitButtonWithoutAsking() override { calls << "ShowQuitButtonWithoutAsking"; }
    void HideQuitButton() override { calls << "HideQuitButton"; }
    // QColor::name() leaves out the alpha and uses lower case, so opaque and half-transparent red
    // both give "Color: #ff0000".
    void InitializeColor(const QColor& baseColor) override { calls << "Color: " + baseColor.name(); }
    void ShowMiddleBackground() override { calls << "ShowMiddleBackground"; }
    void HideMiddleBackground() override { calls << "HideMiddleBackground"; }
    void ShowLockedBackground() override { calls << "ShowLockedBackground"; }
    void HideLockedBackground() override { calls << "HideLockedBackground"; }
    void ShowSpinnerWidget() override { calls << "ShowSpinnerWidget"; }
    void HideSpinnerWidget() override { calls << "HideSpinnerWidget"; }
    void PlayVideo(const QString& videoPath, const Handler& onVideoContinue, bool showSkipButton) override;
    void ShowInstructionsVideoButton() override { calls << "ShowInstructionsVideoButton"; }
    void ShowShelf() override { calls << "ShowShelf"; }
    void ShowTallShelf(bool showTall) override { calls << (showTall ? "ShowTallShelf" : "ShowShortShelf"); }
    void HideShelf() override { calls << "HideShelf"; }
    void SetShelfText(const QString& text) override { calls << "Shelf: " + text; }
    void GrowShelfBackground() override { calls << "GrowShelfBackground"; }
    void ShrinkShelfBackground() override { calls << "ShrinkShelfBackground"; }
    // QString::number keeps six significant digits: 1.5 gives "Carat: 1.5", while 1234567 gives
    // "Carat: 1.23457e+06".
    void MoveShelfCarat(float xWorldPosition) override { calls << "Carat: " + QString::number(xWorldPosition); }
    void ShelfCaratLeave() override { calls << "ShelfCaratLeave"; }
    void SetInfoTitleText(const QString& text) override { calls << "InfoTitle: " + text; }
    void ShowWideSlideWithText(const QString& descLocKey, const Handler& endInTween) override;
    void ShowWideAnimationSlide(const QString& descLocKey, const QString& slideLumName, const Template&,
                                const QString& headerLocKey) override;
    void HideGameStateSlide() override { calls << "HideGameStateSlide"; }
    void ShowTumboCubesSlide(int numCubesRequired, bool showTransparentCube) override;
    void LightUpCubes(int numCubes) override { calls << "LightUpCubes: " + QString::number(numCubes); }
    void ShowWinnerStateSlide(bool playerWon, const QString& centerText, const QString& footerText) override;
    void ShowChallengeEndedSlide(ChallengeDataPtr data) override;
    void HideScoreboards() override { calls << "HideScoreboards"; }
    void MarkScoreboardWinner(bool playerWon) override;
    void ShowContinueButtonCentered(const Handler& clicked, const QString& buttonText,
                                    const QString& lumButtonName) override;
    void ShowContinueButtonOffset(const Handler& clicked, const QString& buttonText, const QString& shelfText,
                                  const QColor& shelfTextColor, const QString& lumButtonName) override;
    void EnableContinueButton(bool enable) override { continueEnabled = enable; }
    void SetContinueButtonSupplementText(const QString& text, const QColor&) override;
    void HideContinueButton() override { calls << "HideContinueButton"; }
    void ShowDifficultySelectButtons(
        const std::vector<DifficultySelectOptionData>& options, int highestDifficultyAvailable, int selectedDifficulty,
        const Callback<void(float, bool, const DifficultySelectOptionData*)>& entered,
        const Callback<void(float, bool, const DifficultySelectOptionData*)>& selected) override;
    // Leaves `difficultySelected` in place, so the callback of the last panel can still be called
    // after the panel is hidden.
    void HideDifficultySelectButtonPanel() override { calls << "HideDifficultySelectButtonPanel"; }

    /// The difficulty panel's choice, as the user taps it.
    Callback<void(float, bool, const DifficultySelectOptionData*)> difficultySelected;

private:
    // Needs frames to pass: until the routine resumes, the screen still exists and ScreenClosed
    // has not been raised.
    Routine CloseAfterAnimation();
    void FinishClosing();

    Event<> _closed, _quitConfirmed;
    // Set by the first CloseScreen and not reset, since a closing screen ends by being destroyed.
    bool _isClosing = false;
};

/// Opens a `FakeGameScreen` for each game, or none while `fail` is set.
class FakeScreenOpener : public IGameScreenOpener {
public:
    // Calls `opened` before it returns, with null when `fail` is set, so the caller must be ready
    // for the answer during its own call.
    void Open(std::shared_ptr<const ChallengeData> challenge, Callback<void(IGameScreen*)> opened) override;
    // Only counts; a screen that is still open stays open.
    void Release() override { ++releases; }

    // The screen made last. It becomes null by itself when that screen is destroyed, so test it
    // before use. A failed open leaves it as it was.
    QPointer<FakeGameScreen> screen;
    // Read at each Open, so a test can let one attempt fail and the next succeed.
    bool fail = false;
    int opens = 0;
    int releases = 0;
};

/// Installs one in the run.
FakeScreenOpener& InstallFakeScreenOpener();

} // namespace Quor::Tumbo::Testing
