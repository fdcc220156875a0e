#pragma once

#include "games/framework/State.h"
#include "robot/model/RobotTypes.h"

namespace Quor::Tumbo {

/// Waits until the robot sees as many cubes as the game needs, lights each accepted cube, reacts to each new one with
/// a short animation and a turn to it, and lets the user go on when enough are ready. The accepted cubes become the
/// game's `CubeIdsForGame`. A reaction of the robot does not end the game here.
class InitialCubesState : public State {
public:
    static constexpr float _kCubeSqrDistanceWithoutInLift_mm = 360;
    static constexpr const char* kInitialCubesStateIdleLock = "initial_cubes_state";

    InitialCubesState(StatePtr nextState, int cubesRequired)
        : _nextState(std::move(nextState)), _cubesRequired(cubesRequired) {}

    void Enter() override;
    void Update() override { CheckForNewlySeenCubes(); }
    void Exit() override;
    void Pause(PauseReason reason, ReactionTrigger reactionaryBehavior) override;
    void Resume(PauseReason reason, ReactionTrigger reactionaryBehavior) override;

    void PushIdleAnimation();
    void PopIdleAnimation();

protected:
    virtual void CheckForNewlySeenCubes();
    virtual void UpdateUI(int numValidCubes);
    virtual QString GetCubesReadyText(int numCubes) const;
    virtual QString GetWaitingForCubesText(int numCubes) const;
    virtual void HandleContinueButtonClicked();

    int CubesRequired() const { return _cubesRequired; }
    bool _showTransparentCube = true;

private:
    struct CubeTest {
        bool changed = false;
        bool added = false;
    };

    void SetUpRobot();
    CubeTest TryUpdateCubeIdForGame(const LightCubePtr& cube);
    void HandlePlayReactionFinished();
    void ShowCubeUI(int numValidCubes);

    StatePtr _nextState;
    int _cubesRequired;
    bool _pushedIdleAnimation = false;
    bool _isPlayingReactionAnim = false;
    bool _isPaused = false;
};

} // namespace Quor::Tumbo
