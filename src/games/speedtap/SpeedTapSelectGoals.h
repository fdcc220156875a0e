#pragma once

#include "games/framework/PlayerInfo.h"

#include <vector>

namespace Quor::Tumbo {

/// A player settling on a cube: it reports every cube that the player picks, and the state decides whether the pick
/// stands.
class SpeedTapPlayerGoalBaseSelectCube : public PlayerGoalBase {
public:
    static constexpr int ERROR_LOSTCUBE = 2;

    using SelectedCallback = Callback<void(PlayerInfo*, int)>;

    /// Null for a kind of player that cannot pick.
    static std::unique_ptr<SpeedTapPlayerGoalBaseSelectCube>
    Factory(const PlayerInfo& playerInfo, int blockID, const Callback<void(PlayerInfo*, int)>& CompleteCallback,
            const SelectedCallback& onCubeSelected);

    SelectedCallback OnCubeSelected;

protected:
    void ReportCube(int cubeID) { OnCubeSelected(ParentPlayer(), cubeID); }

    int _BlockID = -1;
};

/// A person taps a cube.
class SpeedTapPlayerGoalHumanSelectCube : public SpeedTapPlayerGoalBaseSelectCube {
public:
    void Enter() override;
    void Exit() override;

private:
    void HandleTapped(int cubeID, int numTaps, float timestamp);
};

/// The developers' automatic player: it offers one cube after another until one is taken.
class SpeedTapPlayerGoalAutoSelectCube : public SpeedTapPlayerGoalBaseSelectCube {
public:
    void Update() override;

private:
    std::vector<int> _AlreadyTapped;
};

/// The robot finds its cube, drives up to it, raises its lift and taps it.
class SpeedTapPlayerGoalTumboSelectCube : public SpeedTapPlayerGoalBaseSelectCube {
public:
    static constexpr int _kMaxRetries = 5;
    static constexpr float _kPreDockPoseDistanceFromCube_mm = 120;
    static constexpr float _kCubeDistanceThreshold_mm = 45;
    static constexpr const char* kSpeedTapGoalDrivingAnimLock = "speed_tap_player_goal";

    explicit SpeedTapPlayerGoalTumboSelectCube(int maxRetries = _kMaxRetries) : _maxRetries(maxRetries) {}

    void Enter() override;
    void Exit() override;

    bool _ForceRaiseLift = false;

private:
    void TryDrivingToCube(bool forceRaiseLift);
    void HandleSearchDone(bool success);
    void DriveToPreDockPose();
    void HandlePreDockDone(bool success);
    void RaiseLift();
    void HandleLiftDone(bool success);
    void AlignWithCube();
    void HandleAlignDone(bool success);
    void Confirm();
    /// Another try while some are left; otherwise the goal fails.
    void RetryOrFail(void (SpeedTapPlayerGoalTumboSelectCube::*step)());
    void CancelRobotCallbacks();

    int _maxRetries;
    int _numRetries = 0;
    RobotCallback _searchDone, _preDockDone, _liftDone, _alignDone, _confirmDone;
};

} // namespace Quor::Tumbo
