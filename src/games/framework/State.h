#pragma once

#include "messages/shared/ActivityEnums.h"
#include "robot/model/RobotTypes.h"

#include <QObject>
#include <initializer_list>
#include <memory>

namespace Quor::Tumbo {

class GameBase;
class IGameScreen;
class StateMachine;

/// One step of a game: it shows its part of the game's screen, commands the robot, and names the state that follows
/// it. Its machine calls the operations below; a state never calls them on itself.
///
/// Whatever a state subscribes to or waits for while it is current is owned by `Life()`, which ends when the state is
/// left or its machine stops, so that no robot completion or event reaches a state that is no longer playing.
class State {
public:
    enum class PauseReason { ENGINE_MESSAGE, DEBUG_INPUT, PLAYER_INPUT };

    virtual ~State();

    /// An override calls the base first.
    virtual void Enter();
    virtual void Update() {}
    virtual void PausedUpdate() {}
    /// An override calls the base too.
    virtual void Exit();
    /// The base ends the game through the alert that tells the user not to move the robot. A state that must
    /// survive a reaction overrides it.
    virtual void Pause(PauseReason reason, ReactionTrigger reactionaryBehavior);
    virtual void Resume(PauseReason /*reason*/, ReactionTrigger /*reactionaryBehavior*/) {}

    void SetStateMachine(StateMachine* stateMachine) { _stateMachine = stateMachine; }
    bool IsPauseable() const { return _isPauseable; }
    void SetIsPauseable(bool isPauseable) { _isPauseable = isPauseable; }

    /// The owner of this state's callbacks until it is left. Null while it is not current.
    QObject* Life() const { return _life.get(); }
    /// The type's name, for the log and analytics.
    QString Name() const;

protected:
    /// Null without an engine manager or robot.
    static RobotPtr CurrentRobot();
    StateMachine* Machine() const { return _stateMachine; }
    /// Null before the state has a machine.
    GameBase* Game() const;
    /// Null while the game has no screen.
    IGameScreen* Screen() const;
    /// The alert that tells the user not to move the robot, which ends the game.
    void ShowDontMoveTumboView();
    /// The robot forgets these completions, so that a late one reaches nobody. Nothing without a robot.
    static void CancelCallbacks(std::initializer_list<const RobotCallback*> callbacks);

private:
    friend class StateMachine;
    void BeginLife();
    void EndLife();

    StateMachine* _stateMachine = nullptr;
    bool _isPauseable = true;
    std::unique_ptr<QObject> _life;
};

using StatePtr = std::shared_ptr<State>;

} // namespace Quor::Tumbo
