#pragma once

#include "data/challenges/ChallengeData.h"
#include "data/events/GameEventWrapper.h"
#include "games/framework/GameCubeLights.h"
#include "games/framework/GameRules.h"
#include "games/framework/StateMachine.h"
#include "platform/scene/SceneObject.h"
#include "robot/model/RobotTypes.h"

#include <QPointer>
#include <QUuid>
#include <optional>

namespace Quor::Tumbo {

class IGameScreen;
class IGameScreenOpener;
class IRobot;
class SharedMinigameView;
struct PlayerProfile;

namespace ExternalInterface {
class ReactionTriggerTransition;
}

/// The start of every game, beneath `GameEnd` and `GameBase`: it readies the robot (a carried cube put down, the get-in
/// animation, its reactions held), opens and dresses the game's screen, plays the instructions video once, turns the
/// robot to the player, and then hands over to the game's own `InitializeGame`. It keeps what the game holds from its
/// start on: the challenge, the screen, the state machine, which the robot's reactions pause, and whether the game is
/// closing, which stops a late step of the start-up.
class GameStartUp : public SceneObject, public GameRules, public GameCubeLights {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr float kWaitForPickupOrPlaceTimeout_sec = 30;

    explicit GameStartUp(QQuickItem* parent = nullptr);
    ~GameStartUp() override;

    /// From the challenge manager, right after the game was made: readies the robot, then the screen.
    void InitializeChallenge(ChallengeDataPtr challengeData);

    void PauseStateMachine(State::PauseReason reason, ReactionTrigger reactionaryBehavior);
    void ResumeStateMachine(State::PauseReason reason, ReactionTrigger reactionaryBehavior);
    bool Paused() const { return _stateMachine.IsPaused(); }
    StateMachine& Machine() { return _stateMachine; }
    void UpdateStateMachine() { _stateMachine.UpdateStateMachine(); }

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

    /// `GameEnd`'s: the screen's quit button calls it.
    virtual void RaiseChallengeQuit() = 0;
    /// `GameBase`'s: a screen that cannot be opened ends the game.
    virtual void CleanUp() = 0;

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
    /// `GameBase`'s: a cube of the game that the robot loses ends it.
    virtual void HandleLightCubeRemoved(const LightCubePtr& cube) = 0;

    /// Keeps the robot from calling back a start-up step once the game goes.
    void CancelStartUp(IRobot& robot);
    void HandleRobotReactionaryBehavior(const ExternalInterface::ReactionTriggerTransition& message);

    static IGameScreenOpener* Opener();
    static PlayerProfile& Profile();
    static void ResetPendingRewards();
    static void Fire(GameEvent event, const GameEventArgs& args);

    ChallengeDataPtr _challengeData;
    std::vector<DifficultySelectOptionData> _difficultyOptions;
    StateMachine _stateMachine;
    QPointer<QObject> _screenObject;
    IGameScreen* _screen = nullptr;
    float _gameIntervalLastTimestamp = -1;
    float _gameStartTime = 0;
    bool _resultsViewReached = false;
    bool _isClosing = false;
    bool _needsPaused = false;
    bool _reactionsHeld = false;
    bool _screenRequested = false;

private:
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

    std::optional<QUuid> _gameUUID;
};

} // namespace Quor::Tumbo
