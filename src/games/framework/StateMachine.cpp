/*
 * Steps a game through its states and keeps suspended parents on a stack. Requests only fill the
 * pending slot; the next unpaused update exits the old state and enters the new one. PopState and
 * Stop act at once instead.
 */
#include "games/framework/StateMachine.h"

#include "platform/core/Lum.h"

namespace Quor::Tumbo {

StateMachine::~StateMachine() {
    // The states' callbacks must not outlive the game whose machine this is.
    for (const StatePtr& state : _stateStack)
        state->EndLife();
    if (_currState)
        _currState->EndLife();
}

void StateMachine::Adopt(const StatePtr& state) {
    if (state)
        state->SetStateMachine(this);
}

void StateMachine::SetNextState(StatePtr next) {
    if (_isStopped)
        return;
    Adopt(next);
    _nextState = std::move(next);
}

void StateMachine::PushSubState(StatePtr subState) {
    if (_isStopped)
        return;
    // The move leaves no current state, so the next step exits nobody. The parent keeps its life,
    // and with it its callbacks.
    _stateStack.push_back(std::move(_currState));
    Adopt(subState);
    _nextState = std::move(subState);
}

void StateMachine::PopState() {
    if (_isStopped || _stateStack.empty())
        return;
    const StatePtr subState = std::exchange(_currState, std::move(_stateStack.back()));
    _stateStack.pop_back();
    // A transition the sub-state had requested is dropped, or it would replace the parent at the
    // next step.
    _nextState = nullptr;
    ExitState(subState);
}

State* StateMachine::GetParentState() const {
    return _stateStack.empty() ? nullptr : _stateStack.back().get();
}

void StateMachine::UpdateStateMachine() {
    // A state that ends the game from its own update is left, and would be dropped, while that update still runs.
    const StatePtr current = _currState;
    // A pending transition waits here until the machine is resumed.
    if (_isPaused) {
        if (current)
            current->PausedUpdate();
    } else if (_nextState) {
        Advance();
    } else if (current) {
        current->Update();
    }
}

void StateMachine::Advance() {
    // Exit runs before the pending state is taken, so a SetNextState made during Exit still
    // decides what follows.
    ExitState(std::exchange(_currState, nullptr));
    _currState = std::exchange(_nextState, nullptr);
    if (_currState) {
        // Must precede Enter, which may already attach callbacks to the life.
        _currState->BeginLife();
        _currState->Enter();
    }
}

void StateMachine::ExitState(const StatePtr& state) {
    if (!state)
        return;
    state->Exit();
    state->EndLife();
}

void StateMachine::Stop() {
    // Set first, so that an Exit below can no longer request a successor.
    _isStopped = true;
    _nextState = nullptr;
    ExitState(std::exchange(_currState, nullptr));
    // Parents that wait on the stack are left too, so that none keeps its callbacks.
    while (!_stateStack.empty()) {
        const StatePtr parent = std::move(_stateStack.back());
        _stateStack.pop_back();
        ExitState(parent);
    }
}

void StateMachine::Pause(State::PauseReason reason, ReactionTrigger reactionaryBehavior) {
    if (!_currState) {
        // With no state to tell, only stepping is held back; no reaction is recorded.
        _isPaused = true;
        return;
    }
    if (!_currState->IsPauseable() || _isPaused)
        return;
    _reactionThatPausedGame = reactionaryBehavior;
    _isPaused = true;
    // The copy keeps the state alive if its own Pause stops the machine.
    const StatePtr current = _currState;
    current->Pause(reason, reactionaryBehavior);
}

void StateMachine::Resume(State::PauseReason reason, ReactionTrigger reactionaryBehavior) {
    if (!_isPaused)
        return;
    _isPaused = false;
    if (const StatePtr current = _currState) {
        _reactionThatPausedGame = ReactionTrigger::NoneTrigger;
        current->Resume(reason, reactionaryBehavior);
    }
}

void StateMachineManager::AddStateMachine(const QString& name, StateMachine* machine) {
    if (std::ranges::find(_stateMachines, name, &std::pair<QString, StateMachine*>::first) != _stateMachines.end()) {
        Lum::Error("StateMachineManager.AddStateMachine", "Duplicate State Machine Name");
        return;
    }
    _stateMachines.emplace_back(name, machine);
}

bool StateMachineManager::RemoveStateMachine(const QString& name) {
    return std::erase_if(_stateMachines, [&](const auto& entry) { return entry.first == name; }) > 0;
}

void StateMachineManager::UpdateAllMachines() {
    for (const auto& [name, machine] : _stateMachines)
        machine->UpdateStateMachine();
}

} // namespace Quor::Tumbo
