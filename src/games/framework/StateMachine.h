#pragma once

#include "games/framework/State.h"

#include <vector>

namespace Quor::Tumbo {

/// Runs a game's states, one step per frame: at most one transition a step, a state's `Exit` always before its
/// successor's `Enter`. A state can be suspended under a sub-state and return, and the current state is paused while
/// a reaction of the robot has taken it over.
///
/// A machine is stopped for good: it then ignores transitions and pops, so that a late completion cannot resume play
/// behind the alert that stopped it.
class StateMachine {
public:
    StateMachine() = default;
    ~StateMachine();
    Q_DISABLE_COPY_MOVE(StateMachine)

    /// Entered at the next step. Null cancels a pending transition; a second call before the step replaces the first.
    void SetNextState(StatePtr next);
    /// Suspends the current state without its `Exit`; the sub-state is entered at the next step.
    void PushSubState(StatePtr subState);
    /// From a sub-state: its parent is current again (without a new `Enter`), then the sub-state gets `Exit`. Only a
    /// pushed parent can be popped.
    void PopState();
    /// The parent on top of the stack, or null.
    State* GetParentState() const;

    State* GetCurrState() const { return _currState.get(); }
    State* GetNextState() const { return _nextState.get(); }
    bool IsPaused() const { return _isPaused; }
    bool IsStopped() const { return _isStopped; }
    GameBase* GetGame() const { return _game; }
    void SetGameRef(GameBase* game) { _game = game; }
    /// `NoneTrigger` unless a reaction paused the current state.
    ReactionTrigger GetReactionThatPausedGame() const { return _reactionThatPausedGame; }

    /// The per-frame step.
    void UpdateStateMachine();
    /// The current state and the suspended parents get `Exit`; the pending state is dropped.
    void Stop();

    void Pause(State::PauseReason reason, ReactionTrigger reactionaryBehavior);
    void Resume(State::PauseReason reason, ReactionTrigger reactionaryBehavior);

private:
    void Advance();
    void Adopt(const StatePtr& state);
    static void ExitState(const StatePtr& state);

    std::vector<StatePtr> _stateStack;
    StatePtr _currState;
    StatePtr _nextState;
    GameBase* _game = nullptr;
    bool _isPaused = false;
    bool _isStopped = false;
    ReactionTrigger _reactionThatPausedGame = ReactionTrigger::NoneTrigger;
};

/// Machines by name, for whoever runs several at once.
class StateMachineManager {
public:
    /// A name that is already taken is an error, and the second machine is not added.
    void AddStateMachine(const QString& name, StateMachine* machine);
    bool RemoveStateMachine(const QString& name);
    void UpdateAllMachines();

private:
    std::vector<std::pair<QString, StateMachine*>> _stateMachines;
};

} // namespace Quor::Tumbo
