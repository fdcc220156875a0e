#pragma once

#include "games/framework/GameEnd.h"

namespace Quor::Tumbo {

class AlertModal;

/// The root of every minigame and activity. It readies the robot and the game's screen (`GameStartUp`), runs the
/// game's states once per frame, pauses them while a reaction of the robot takes over, keeps the players and their
/// scores (`GameRules`), and ends the game (`GameEnd`): with a winner, a tie or a quit, or at once when the hub must
/// drop it. A game derives from it and supplies `InitializeGame` and `CleanUpOnDestroy`.
///
/// Its rules reach the screen only through `IGameScreen`, so that a test can play a game without one.
class GameBase : public GameEnd {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr float kGameIntervalCheck = 30;

    explicit GameBase(QQuickItem* parent = nullptr);
    ~GameBase() override;

    /// Ends the game without its end screens or events.
    void CloseChallengeImmediately();

    /// The highest difficulty unlocked, within the options.
    int HighestLevelCompleted() const;
    float GetGameTimeElapsedInSeconds() const;
    /// The ids of the cubes that take part, from the cube set-up on.
    std::vector<int> CubeIdsForGame;

    /// The game's own alert ended it before anyone had scored: the child never got to play.
    bool FailedBeforeAnyRound() const { return _wasInterrupted && !HasAnyoneScored(); }
    /// Whether the game ran to its end: to its results, or to its own alert after someone had scored.
    bool PlayedOut() const { return _resultsViewReached || (_wasInterrupted && HasAnyoneScored()); }

    /// Stops the game and offers only to leave it.
    void ShowInterruptionQuitGameView(const QString& alertName, const QString& titleKey, const QString& descriptionKey);
    void ShowDontMoveTumboAlertView();
    void CleanUp() override;

protected:
    /// The game's own clean-up, before its object goes.
    virtual void CleanUpOnDestroy() = 0;

    /// The per-frame work. An override calls the base.
    void Update() override;
    void OnDestroy() override;

private:
    void HandleLightCubeRemoved(const LightCubePtr& cube) override;
    void UpdateChallengeInterval();
    void OpenInterruptionAlert(const QString& alertName, const QString& titleKey, const QString& descriptionKey);
    void ForgetScreen();

    QPointer<AlertModal> _interruptedAlertView;
    bool _wasInterrupted = false;
    bool _isCleanedUp = false;
};

} // namespace Quor::Tumbo
