#pragma once

#include "games/drone/DroneModeDriver.h"
#include "games/framework/State.h"
#include "robot/model/RobotTypes.h"

#include <functional>

namespace Quor::Tumbo {

/// The safe-play slide before the first drive: the robot idles with its lift down until the player goes on.
class DroneModeShowInstructionsState : public State {
public:
    static constexpr const char* idleAnimLock = "DroneModeShowInstructions";

    void Enter() override;
    void Exit() override;
    /// A reaction of the robot does not end the game here.
    void Pause(PauseReason /*reason*/, ReactionTrigger /*reactionaryBehavior*/) override {}

private:
    void HandleContinueButtonClicked();
};

/// Driving: the control panel with the camera, the controls turned into wheel, head and lift commands at most ten times
/// a second (`DroneModeDriver`), and the action buttons. Input stays off until the robot's get-in animation has ended,
/// and while an action or a reaction of the robot runs.
class DroneModeDriveTumboState : public DroneModeDriver {
public:
    DroneModeDriveTumboState();
    ~DroneModeDriveTumboState() override;

    void Enter() override;
    void Update() override;
    void PausedUpdate() override;
    void Exit() override;
    void Pause(PauseReason reason, ReactionTrigger reactionaryBehavior) override;
    void Resume(PauseReason reason, ReactionTrigger reactionaryBehavior) override;

    void EnableInput();
    void DisableInput();
    void SetSlidersToCurrentPosition();
    void SetHeadSliderToCurrentPosition();

private:
    /// Hands the robot an action, which ends in `finished`.
    using ActionSender = std::function<void(IRobot& robot, const RobotCallback& finished)>;

    void SetUpRobotAnimations(bool succeeded);
    void CreateActionButtons();

    // The action buttons.
    void HandleLiftCubeClicked();
    void HandleRollCubeClicked();
    void HandleDropCubeClicked();
    void HandleStackCubeClicked();
    void HandleSayNameClicked();
    void HandleReactToPetClicked();
    void
    PerformAction(const ActionSender& send,
                  void (DroneModeDriveTumboState::*finished)(bool) = &DroneModeDriveTumboState::HandleActionFinished);
    void StartAction();
    void HandleActionFinished(bool succeeded);
    void HandlePickupActionFinished(bool succeeded);
};

} // namespace Quor::Tumbo
