#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Template.h"

#include <QColor>
#include <QString>
#include <memory>
#include <vector>

class QObject;

namespace Quor::Tumbo {

class ChallengeData;
using ChallengeDataPtr = std::shared_ptr<const ChallengeData>;
class DifficultySelectOptionData;

/// The game's screen as the game's rules see it: what a state shows, in the words of the game, never its widgets. The
/// app's is the shared minigame screen; a test steps a game against one that records. The screen owns what it shows.
///
/// Texts are shown as they are given, except that one of "#" and a key shows that key's translation.
class IGameScreen {
public:
    using Handler = Callback<void()>;

    virtual ~IGameScreen() = default;

    /// The object whose end ends the screen; the game holds it weakly.
    virtual QObject* ScreenObject() = 0;
    /// Animated, or at once. Either way it raises `ScreenClosed` once, when it has gone.
    virtual void CloseScreen(bool animated) = 0;
    virtual Event<>& ScreenClosed() = 0;
    /// The user has confirmed the quit button's question, or tapped one that asks none.
    virtual Event<>& QuitConfirmed() = 0;

    virtual void Initialize(ChallengeDataPtr data) = 0;
    virtual void SetTitle(const QString& title, const QString& subtitle) = 0;
    virtual void HideTitleWidget() = 0;
    virtual void ShowQuitButton() = 0;
    /// The same button where nothing runs that stopping could lose: a tap leaves without a question.
    virtual void ShowQuitButtonWithoutAsking() = 0;
    virtual void HideQuitButton() = 0;
    virtual void InitializeColor(const QColor& baseColor) = 0;
    virtual void ShowMiddleBackground() = 0;
    virtual void HideMiddleBackground() = 0;
    virtual void ShowLockedBackground() = 0;
    virtual void HideLockedBackground() = 0;
    virtual void ShowSpinnerWidget() = 0;
    virtual void HideSpinnerWidget() = 0;
    virtual void PlayVideo(const QString& videoPath, const Handler& onVideoContinue, bool showSkipButton) = 0;
    virtual void ShowInstructionsVideoButton() = 0;

    // The shelf along the bottom.
    virtual void ShowShelf() = 0;
    virtual void ShowTallShelf(bool showTall) = 0;
    virtual void HideShelf() = 0;
    virtual void SetShelfText(const QString& text) = 0;
    virtual void GrowShelfBackground() = 0;
    virtual void ShrinkShelfBackground() = 0;
    /// The carat points up at that x, in the screen's world; `Leave` sends it off to the left.
    virtual void MoveShelfCarat(float xWorldPosition) = 0;
    virtual void ShelfCaratLeave() = 0;

    // Texts and slides. A slide of the name that is shown already is kept.
    virtual void SetInfoTitleText(const QString& text) = 0;
    virtual void ShowWideSlideWithText(const QString& descLocKey, const Handler& endInTween = {}) = 0;
    virtual void ShowWideAnimationSlide(const QString& descLocKey, const QString& slideLumName,
                                        const Template& animationPrefab, const QString& headerLocKey) = 0;
    virtual void HideGameStateSlide() = 0;
    virtual void ShowTumboCubesSlide(int numCubesRequired, bool showTransparentCube) = 0;
    /// On the cube slide, that many of its cubes are lit.
    virtual void LightUpCubes(int numCubes) = 0;
    virtual void ShowWinnerStateSlide(bool playerWon, const QString& centerText, const QString& footerText) = 0;
    /// With the rewards of the play that has just ended.
    virtual void ShowChallengeEndedSlide(ChallengeDataPtr data) = 0;

    // Score boards.
    virtual void HideScoreboards() = 0;
    /// The winner's board is undimmed and marked.
    virtual void MarkScoreboardWinner(bool playerWon) = 0;

    // The continue button: one at a time, in the layout of the last call.
    virtual void ShowContinueButtonCentered(const Handler& clicked, const QString& buttonText,
                                            const QString& lumButtonName) = 0;
    virtual void ShowContinueButtonOffset(const Handler& clicked, const QString& buttonText, const QString& shelfText,
                                          const QColor& shelfTextColor, const QString& lumButtonName) = 0;
    virtual void EnableContinueButton(bool enable) = 0;
    virtual void SetContinueButtonSupplementText(const QString& text, const QColor& color) = 0;
    virtual void HideContinueButton() = 0;

    // The difficulty panel on the shelf.
    /// `entered` runs when the panel is in, with the selection's x and option; `selected` on every later choice.
    virtual void
    ShowDifficultySelectButtons(const std::vector<DifficultySelectOptionData>& options, int highestDifficultyAvailable,
                                int selectedDifficulty,
                                const Callback<void(float, bool, const DifficultySelectOptionData*)>& entered,
                                const Callback<void(float, bool, const DifficultySelectOptionData*)>& selected) = 0;
    virtual void HideDifficultySelectButtonPanel() = 0;
};

} // namespace Quor::Tumbo
