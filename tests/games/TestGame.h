#pragma once

#include "games/framework/CanTimeoutState.h"
#include "games/framework/GameBase.h"

namespace Quor::Tumbo::Testing {

/// The smallest round-based game: the first to two points wins a round, and the first to two rounds the game. The
/// person scores with the continue button; the robot scores when the test says so.
class TestGame : public GameBase {
public:
    TestGame() { setObjectName("TestGame"); }

    void RobotScores() { AddPoint(false); }
    int cleanUps = 0;

protected:
    void InitializeGame(const ChallengeConfigBase*) override;
    void CleanUpOnDestroy() override { ++cleanUps; }
};

/// One round. The player has 20 s to act before the game times out.
class RoundState : public CanTimeoutState {
public:
    RoundState() : CanTimeoutState(20) {}

    void Enter() override;
    void Update() override;
};

} // namespace Quor::Tumbo::Testing
