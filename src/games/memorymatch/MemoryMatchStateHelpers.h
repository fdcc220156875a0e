#pragma once

// What the states of a memory match round share: their head and lift, the blink, and the ways to reach the game, the
// robot's player and its animations. The sources bring these names in with `using namespace`, and the static checks
// compile them as one unit with the other sources of the games, so no other source of the games has these names.

#include "games/framework/GameBase.h"
#include "games/memorymatch/MemoryMatchGame.h"
#include "robot/IRobot.h"

namespace Quor::Tumbo::MemoryMatchStates {

/// The head tipped down to the row of cubes.
inline constexpr float kHeadFactorAtCubes = -0.65f;
inline constexpr float kLowestLift = 0;
inline constexpr Color kBlinkOff{0, 0, 0, 1};
inline constexpr float kTurnTolerance_mm = 40;
inline constexpr float kTurnTolerance_deg = 20;

inline MemoryMatchGame* GameOf(GameBase* game) {
    return static_cast<MemoryMatchGame*>(game);
}

inline PlayerInfo* RobotPlayer(MemoryMatchGame& game) {
    return game.GetFirstPlayerByType(PlayerType::Tumbo);
}

/// A goal that the state set and that still runs is dropped with the state, so that it drives no further.
inline void DropUnfinishedGoal(MemoryMatchGame& game) {
    PlayerInfo* robot = RobotPlayer(game);
    if (robot && robot->HasGoal() && !robot->GetGoal()->IsComplete())
        robot->SetGoal(nullptr);
}

inline void StopWheels() {
    if (const RobotPtr robot = GameBase::CurrentRobot())
        robot->DriveWheels(0, 0);
}

inline void Blink(MemoryMatchGame& game, int cubeId, float seconds) {
    game.BlinkLight(cubeId, seconds, kBlinkOff, game.GetColorForBlock(cubeId));
    if (IMemoryMatchScreen* screen = game.MemoryMatchScreen())
        screen->ShowCubeBlink(game.GetSortedIndexByCubeID(cubeId), seconds);
}

inline IdTag Play(AnimationTrigger trigger, const RobotCallback& done = {},
                  QueueActionPosition queue = QueueActionPosition::NOW) {
    const RobotPtr robot = GameBase::CurrentRobot();
    return robot ? robot->SendAnimationTrigger(trigger, done, queue) : 0;
}

} // namespace Quor::Tumbo::MemoryMatchStates
