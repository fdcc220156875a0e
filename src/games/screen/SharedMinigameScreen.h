/*
 * Declares the screen that a game's rules talk to and the opener that brings it up. The screen
 * forwards to a view it does not own, while the view owns the screen as its QObject parent. The
 * opener must live as long as a screen may still arrive, since its own members guard the waiting
 * callbacks.
 */
#pragma once

#include "games/framework/IGameScreen.h"
#include "games/framework/IGameScreenOpener.h"

#include <QObject>
#include <QPointer>

namespace Quor::Tumbo {

class SharedMinigameView;
class ShowTumboCubeSlide;

/// The shared minigame screen in the words of a game's rules. It lives as long as its view.
class SharedMinigameScreen : public QObject, public IGameScreen {
public:
    // The view must not be null and becomes this object's parent.
    explicit SharedMinigameScreen(SharedMinigameView& view);

    // The view itself, which is the object that lives and dies with the screen.
    QObject* ScreenObject() override;
    void CloseScreen(bool animated) override;
    // Raised at most once, when the view's close animation has finished.
    Event<>& ScreenClosed() override { return _screenClosed; }
    Event<>& QuitConfirmed() override { return _quitConfirmed; }

    void Initialize(ChallengeDataPtr data) override;
    void SetTitle(const QString& title, const QString& subtitle) override;
    void HideTitleWidget() override;
    void ShowQuitButton() override;
    void ShowQuitButtonWithoutAsking() override;
    void HideQuitButton() override;
    void InitializeColor(const QColor& baseColor) override;
    void ShowMiddleBackground() override;
    void HideMiddleBackground() override;
    void ShowLockedBackground() override;
    void HideLockedBackground() override;
    void ShowSpinnerWidget() override;
    void HideSpinnerWidget() override;
    void PlayVideo(const QString& videoPath, const Handler& onVideoContinue, bool showSkipButton) override;
    void ShowInstructionsVideoButton() override;

    void ShowShelf() override;
    void ShowTallShelf(bool showTall) override;
    void HideShelf() override;
    void SetShelfText(const QString& text) override;
    void GrowShelfBackground() override;
    void ShrinkShelfBackground() override;
    void MoveShelfCarat(float xWorldPosition) override;
    void ShelfCaratLeave() override;

    void SetInfoTitleText(const QString& text) override;
    void ShowWideSlideWithText(const QString& descLocKey, const Handler& endInTween = {}) override;
    void ShowWideAnimationSlide(const QString& descLocKey, const QString& slideLumName, const Template& animationPrefab,
                                const QString& headerLocKey) override;
    void HideGameStateSlide() override;
    void ShowTumboCubesSlide(int numCubesRequired, bool showTransparentCube) override;
    // Counts only while the cube slide exists; otherwise the call is ignored.
    void LightUpCubes(int numCubes) override;
    void ShowWinnerStateSlide(bool playerWon, const QString& centerText, const QString& footerText) override;
    void ShowChallengeEndedSlide(ChallengeDataPtr data) override;

    void HideScoreboards() override;
    void MarkScoreboardWinner(bool playerWon) override;

    void ShowContinueButtonCentered(const Handler& clicked, const QString& buttonText,
                                    const QString& lumButtonName) override;
    void ShowContinueButtonOffset(const Handler& clicked, const QString& buttonText, const QString& shelfText,
                                  const QColor& shelfTextColor, const QString& lumButtonName) override;
    void EnableContinueButton(bool enable) override;
    void SetContinueButtonSupplementText(const QString& text, const QColor& color) override;
    void HideContinueButton() override;

    // The option pointers passed to the callbacks come from the panel, so they should not be kept
    // beyond it.
    void ShowDifficultySelectButtons(
        const std::vector<DifficultySelectOptionData>& options, int highestDifficultyAvailable, int selectedDifficulty,
        const Callback<void(float, bool, const DifficultySelectOptionData*)>& entered,
        const Callback<void(float, bool, const DifficultySelectOptionData*)>& selected) override;
    void HideDifficultySelectButtonPanel() override;

private:
    SharedMinigameView& View() const;

    // Not owned. The view is the parent, and it deletes this object from its own destructor.
    QPointer<SharedMinigameView> _view;
    // Null until ShowTumboCubesSlide, and again once the view has destroyed the slide.
    QPointer<ShowTumboCubeSlide> _cubeSlide;
    Event<> _screenClosed;
    Event<> _quitConfirmed;
    // Set with the first close report and never reset, as a screen is not opened twice.
    bool _hasClosed = false;
};

/// Opens the shared minigame screen from its bundle, which it holds until the game has gone.
class SharedMinigameScreenOpener : public IGameScreenOpener {
public:
    // Load, holder lookup and unload all use this one name, so that each unload meets the count
    // its load made.
    static constexpr const char* kBundleName = "minigame_ui_prefabs";

    // Each call must be matched by one Release, even when opened receives nullptr.
    void Open(std::shared_ptr<const ChallengeData> challenge, Callback<void(IGameScreen*)> opened) override;
    void Release() override;

private:
    // Context of the callbacks that need the opener itself; it dies with the opener and takes them
    // along.
    QObject _owner;
    /// Owns what waits for the screen; it goes with the last release, so that a load given up meanwhile is dropped.
    std::unique_ptr<QObject> _opening;
    // Opens not yet released, including those still loading; never below zero.
    int _loaded = 0;
};

} // namespace Quor::Tumbo
