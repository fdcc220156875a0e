/*
 * Runs a player's goal from `Enter` to `Exit`; one that completes during its own update is dropped
 * on the next.
 */
#include "games/framework/PlayerInfo.h"

#include "games/framework/GameBase.h"

namespace Quor::Tumbo {

void PlayerGoalBase::CompletePlayerGoal(int completeCode) {
    _isComplete = true;
    OnPlayerGoalCompleted(_parentPlayer, completeCode);
}

RobotPtr PlayerGoalBase::CurrentRobot() {
    return GameBase::CurrentRobot();
}

PlayerInfo::~PlayerInfo() {
    SetGoal(nullptr);
}

void PlayerInfo::SetGoal(std::unique_ptr<PlayerGoalBase> goal) {
    // The member is emptied first, so the old goal is no longer the player's during its `Exit`,
    // and is destroyed before the new one enters.
    if (const std::unique_ptr<PlayerGoalBase> old = std::exchange(_playerGoal, nullptr))
        old->Exit();
    _playerGoal = std::move(goal);
    if (_playerGoal) {
        _playerGoal->Init(this);
        _playerGoal->Enter();
    }
}

void PlayerInfo::UpdateGoal() {
    if (!_playerGoal)
        return;
    if (_playerGoal->IsComplete())
        SetGoal(nullptr);
    else
        _playerGoal->Update();
}

} // namespace Quor::Tumbo
