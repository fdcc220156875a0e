#pragma once

#include "data/challenges/ChallengeData.h"
#include "games/framework/GameCubeLights.h"
#include "games/framework/GameRules.h"
#include "games/framework/StateMachine.h"
#include "platform/scene/SceneObject.h"
#include "robot/model/RobotTypes.h"

#include <QPointer>
#include <QUuid>
#include <optional>

namespace Quor::Tumbo {

class AlertModal;
class IGameScreen;
class IRobot;
class SharedMinigameView;

namespace ExternalInterface {
class ReactionTriggerTransition;
}

/// The root of every minigame and activity. It readies the robot and the game's screen, runs the game's states once
/// per frame, pauses them while a reaction of the robot takes over, keeps the players and their scores, and ends the
/// game: with a winner, a tie or a quit, or at once when the hub must drop it. A game derives from it and supplies
/// `InitializeGame` and `CleanUpOnDestroy`.
///
/// Its rules reach the screen only through `IGameScreen`, so that a test can play a game without one.
class GameBase : public SceneObject, public GameRules, public GameCubeLights {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr float kWaitForPickupOrPlaceTimeout_sec = 30;
    static constexpr float kChallengeCompleteScoreboardDelay = 5;
    static constexpr float kGameIntervalCheck = 30;
    static constexpr int ENDSTATE_NONE = -3;
    static constexpr int ENDSTATE_TIE = -2;
    static constexpr int ENDSTATE_QUIT = -1;

    explicit GameBase(QQuickItem* parent = nullptr);
    ~GameBase() override;

    /// From the challenge manager, right after the game was made: readies the robot, then the screen.
    void InitializeChallenge(ChallengeDataPtr challengeData);
    /// Ends the game without its end screens or events.
    void CloseChallengeImmediately();

    void PauseStateMachine(State::PauseReason reason, ReactionTrigger reactionaryBehavior);
    void ResumeStateMachine(State::PauseReason reason, ReactionTrigger reactionaryBehavior);
    bool Paused() const { return _stateMachine.IsPaused(); }
    StateMachine& Machine() { return _stateMachine; }

    /// Null without a robot.
    static RobotPtr CurrentRobot();
    /// Null until the screen is open and after it has gone.
    IGameScreen* Screen() const;
    /// The shared minigame screen itself, for a game that needs its widgets. Null with any other screen.
    Quor::Tumbo::SharedMinigameView* SharedMinigameView() const;
    /// The screen's item, under which a game hangs items of its own that go with the screen. Null while there is none.
    QQuickItem* SharedMinigameViewInstanceParent() const;
    const ChallengeData& Data() const { return *_challengeData; }
    const std::vector<DifficultySelectOptionData>& DifficultyOptions() const { return _difficultyOptions; }
    MusicStateWrapper GetDefaultMusicState() const { return _challengeData->DefaultMusic(); }
    bool IsMinigame() const { return _challengeData && _challengeData->IsMinigame(); }

    /// The challenge's title; none for the performances.
    void PopulateTitleWidget();
    /// The highest difficulty unlocked, within the options.
    int HighestLevelCompleted() const;
    float GetGameTimeElapsedInSeconds() const;
    void UpdateStateMachine() { _stateMachine.UpdateStateMachine(); }
    /// The ids of the cubes that take part, from the cube set-up on.
    std::vector<int> CubeIdsForGame;

    /// A valid player won who is not the robot.
    bool DidHumanWin() const;
    int EndStateIndex() const { return _endStateIndex; }
    bool ResultsViewReached() const { return _resultsViewReached; }
    /// The game's own alert ended it before anyone had scored: the child never got to play.
    bool FailedBeforeAnyRound() const { return _wasInterrupted && !HasAnyoneScored(); }

    // The end of a game.
    void StartRoundBasedGameEnd();
    virtual void StartBaseGameEnd(int endStateIndex);
    void StartBaseGameEnd(bool playerWon);
    virtual void RaiseChallengeQuit();
    virtual void ShowWinnerState(int currentEndIndex, const QString& overrideWinnerText = {},
                                 const QString& footerText = {}, bool showWinnerTextInShelf = false);
    /// Whether the person's round score beat the stored one. An entry of 0 is made even for a loss.
    bool SaveHighScore();
    virtual void UpdateScoreboard(bool didPlayerWin);
    /// Stops the game and offers only to leave it.
    void ShowInterruptionQuitGameView(const QString& alertName, const QString& titleKey, const QString& descriptionKey);
    void ShowDontMoveTumboAlertView();
    virtual void CleanUp();

    /// The game has ended through its screen, without a winner or with one.
    Event<> OnChallengeQuit, OnChallengeWin, OnChallengeLose;
    /// The robot has been released at the end.
    Event<> OnShowEndGameDialog;
    Event<IGameScreen*> OnSharedMinigameViewInitialized;
    /// The screen could not be opened: the game cleans itself up, and its challenge is to be dropped.
    Event<> OnChallengeLoadFailed;

protected:
    virtual QString GetLoadingTextKey() const { return "minigame.label.tumboPrep"; }
    /// The screen's colour while the robot gets ready: the palette's for a game, or for an activity.
    virtual QColor GetLoadingColor() const;
    virtual void InitializeReactionaryBehaviorsForGameStart();
    /// The game's own start, once the robot is ready.
    virtual void InitializeGame(const ChallengeConfigBase* challengeConfigData) = 0;
    virtual void SetupViewAfterTumboReady(IGameScreen& /*screen*/, const ChallengeData& /*data*/) {}
    virtual void HandleAppHoldStart();
    virtual void HandleAppHoldEnd();
    virtual void UpdateUIForGameEnd();
    virtual void SendCustomEndGameLumEvents() {}
    /// The game's own clean-up, before its object goes.
    virtual void CleanUpOnDestroy() = 0;

    /// The per-frame work. An override calls the base.
    void Update() override;
    void OnDestroy() override;

    /// A game may turn off marking the scoreboards at the end, or show the winner on a slide.
    bool _showScoreboardOnComplete = true;
    bool _showEndWinnerSlide = false;

private:
    // Start-up.
    void PlayGetIn();
    void InitializeChallengeDone();
    void LoadSharedMinigameView();
    void HandleSharedMinigameViewCreated(IGameScreen* screen);
    void InitializeMinigameView(IGameScreen& screen);
    void FinishedInstructionalVideo();
    void PrepRobotForGame();
    Routine WaitForPickOrPlace();
    void CheckCarriedCube();
    void TurnToFace();
    void FinishTurnToFace();
    /// False once the game is closing: a late completion of a start-up step then does nothing.
    bool IsStarting() const;
    QString AnalyticsName() const;
    const QUuid& GameUUID();

    // Reactions of the robot.
    void HandleRobotReactionaryBehavior(const ExternalInterface::ReactionTriggerTransition& message);
    void HandleLightCubeRemoved(const LightCubePtr& cube);

    // The end.
    void UpdatePlayNeed();
    void UnlockNextDifficulty();
    void StopGameForEnd();
    /// Once per play, however often the game ends.
    void SoftEndGameRobotReset();
    void RemoveReactionHandling();
    QString WinnerText(int currentEndIndex, bool flat) const;
    void UpdateAutoAdvance();
    void HandleChallengeResultAdvance();
    void HandleChallengeResultViewClosed();
    void QuitChallenge();
    void HandleQuitClosed();
    void UpdateChallengeInterval();
    void OpenInterruptionAlert(const QString& alertName, const QString& titleKey, const QString& descriptionKey);
    void CloseScreen(bool animated, void (GameBase::*whenClosed)());
    void ForgetScreen();
    void ReleaseNeedsPause();
    void CountGamePlayed();

    ChallengeDataPtr _challengeData;
    std::vector<DifficultySelectOptionData> _difficultyOptions;
    StateMachine _stateMachine;
    QPointer<QObject> _screenObject;
    IGameScreen* _screen = nullptr;
    QPointer<AlertModal> _interruptedAlertView;
    bool _wasInterrupted = false;
    std::optional<QUuid> _gameUUID;
    float _autoAdvanceTimestamp = -1;
    float _gameIntervalLastTimestamp = -1;
    float _gameStartTime = 0;
    int _endStateIndex = ENDSTATE_NONE;
    bool _resultsViewReached = false;
    bool _isClosing = false;
    bool _robotReleased = false;
    bool _needsPaused = false;
    bool _isCleanedUp = false;
    bool _gamePlayedCounted = false;
    bool _reactionsHeld = false;
    bool _screenRequested = false;
};

} // namespace Quor::Tumbo
