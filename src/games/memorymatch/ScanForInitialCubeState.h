#pragma once

#include "games/framework/InitialCubesState.h"
#include "robot/model/RobotTypes.h"

#include <map>

namespace Quor::Tumbo {

class MemoryMatchGame;

/// The cube set-up of memory match: once the robot sees a cube and the player goes on, the robot sweeps left, right
/// and back to find all three cubes, and checks that they stand apart on the floor. A good row goes on to the next
/// state; a bad one shows the layout error until the player has fixed it and goes on.
class ScanForInitialCubeState : public InitialCubesState {
public:
    enum class ScanPhase { NoCubesSeen, WaitForContinue, ScanLeft, ScanRight, ScanCenter, Error, ScanCompleteSuccess };
    enum class ScannedSetupCubeState { Unknown, Seen, TooClose, Ready };

    /// Stacked or lifted: heights this far apart.
    static constexpr float kStackedHeightDifference_mm = 44;

    ScanForInitialCubeState(StatePtr nextState, int cubesRequired, float minDistBetweenCubesMM, float rotateSecScan,
                            float scanTimeoutSecMax, bool showTransparentCube);

    void Enter() override;
    void Update() override;
    void Exit() override;

    ScanPhase Phase() const { return _ScanPhase; }
    /// None for a cube that is not in the game's list.
    std::optional<ScannedSetupCubeState> SetupStateOf(int cubeId) const;

protected:
    void CheckForNewlySeenCubes() override {}
    void UpdateUI(int numValidCubes) override;
    QString GetWaitingForCubesText(int numCubes) const override;
    void HandleContinueButtonClicked() override;

private:
    void SetScanPhase(ScanPhase next);
    void EnterPhase(ScanPhase next);
    void InitShowCubesSlide();
    void UpdateScannedCubes();
    void UpdateSetupCubeState(int index);
    ScannedSetupCubeState GetCubeDistance(const LightCube& cubeA, const LightCube& cubeB) const;
    void UpdateSetupLightState(int cubeId, ScannedSetupCubeState state);
    void TurnToMiddleCube(const RobotCallback& done);
    void Sweep(float angle_rad, float speed_rad_per_sec, float pictureDegrees);
    void HandleTurnDone();
    void HandleErrorTurnDone();
    void ClearScan();
    MemoryMatchGame& TheGame() const;

    std::map<int, ScannedSetupCubeState> _SetupCubeState;
    bool _CubesStateUpdated = false;
    ScanPhase _ScanPhase = ScanPhase::NoCubesSeen;
    float _MinDistBetweenCubesMM;
    float _RotateSecScan;
    float _ScanTimeoutSec = -1;
    float _ScanTimeoutSecMax;
    int _FirstBlockSeenID = -1;
    RobotCallback _waitForContinueReaction, _successReaction;
};

} // namespace Quor::Tumbo
