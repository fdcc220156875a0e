#pragma once

#include "games/speedtap/SpeedTapState.h"

#include <QPointer>
#include <optional>
#include <vector>

namespace Quor::Tumbo {

class PlayerInfo;
class SpeedTapPlayerInfo;

/// Asks whether the robot plays against one person or two, and sets the players accordingly.
class SpeedTapSelectNumPlayersState : public SpeedTapState {
public:
    void Enter() override;

private:
    void MoveToNextState();
};

/// Before each round: one player after the other settles on a cube. The robot drives to its cube and taps it; a
/// person taps the cube they want, and in later rounds their own cube again.
class SpeedTapCubeSelectionState : public SpeedTapState {
public:
    void Enter() override;
    void Update() override;
    void Exit() override;

    /// A cube that some player owns.
    bool IsCubeClaimed(int cubeID) const;

private:
    struct Pick {
        PlayerInfo* player = nullptr;
        int cubeID = -1;
    };

    void SelectNextPlayer();
    void MoveOn();
    void LightCubesFor(const SpeedTapPlayerInfo& player);
    void LightCubeForPlayer(const SpeedTapPlayerInfo& player) const;
    void HandleCubeSelectedAttempted(PlayerInfo* playerBase, int cubeID);
    void HandleCubeSelectionEnded(PlayerInfo* playerBase, int completedCode);

    /// How long the robot may take to reach its cube and tap it, whatever holds it up, before the child is told.
    static constexpr float kSecondsToReachCube = 40;

    int _PlayerIndexSelecting = -1;
    float _WantsContinueTimeStamp = -1;
    float _RobotGivesUpTimeStamp = -1;
    // Goals report from their own calls; the state answers at its next step, when no goal is running.
    std::vector<Pick> _pendingPicks;
    std::optional<int> _pendingRobotCompletion;
};

} // namespace Quor::Tumbo
