/*
 * Declares the base state that keeps what the controls ask for apart from what the robot was last
 * told: each wheel, head or lift target has a current or last commanded value beside it. The
 * derived state subscribes the Handle methods to the game's tilt event and the panel's events, and
 * calls SendDriveRobotMessages from its Update. The busy flags and the animator are shared with
 * that state, which sets the fields up in Enter and after the get-in animation.
 */
#pragma once

#include "games/drone/DroneModeTypes.h"
#include "games/framework/State.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace Quor::Tumbo {

class DroneModeControlsSlide;
class DroneModeGame;
class DroneModeTransitionAnimator;

/// The driving rules of the drive state: the controls become wheel, head and lift targets, and a sending step turns
/// the targets into robot commands at most ten times a second. It also keeps what the robot is busy with, which holds
/// the idle reactions off. The drive state, `DroneModeDriveTumboState`, builds on it with its life and its action
/// buttons.
class DroneModeDriver : public State {
public:
    static constexpr double _kSendMessageInterval_sec = 0.1;
    static constexpr float _kDriveSpeedChangeThreshold_mmps = 1;
    static constexpr float _kTurnDirectionChangeThreshold = 0.1f;
    static constexpr float _kHeadFactorThreshold_rad = 0.05f;
    static constexpr float _kLiftFactorThreshold = 0.05f;

    DroneModeDriver();
    // Declared here and defined elsewhere, because deleting the animator held by the unique_ptr
    // needs its full class, and this header only forward-declares it.
    ~DroneModeDriver() override;

    bool IsDrivingWheels() const { return _isDrivingWheels; }
    void SetIsDrivingWheels(bool driving);
    bool IsDrivingHead() const { return _isDrivingHead; }
    void SetIsDrivingHead(bool driving);
    bool IsDrivingLift() const { return _isDrivingLift; }
    void SetIsDrivingLift(bool driving);
    bool IsPerformingAction() const { return _isPerformingAction; }
    void SetIsPerformingAction(bool performing);
    bool IsPlayingTurboTransitionAnimation() const { return _isPlayingTurboTransitionAnimation; }

    /// Null before the get-in animation has ended.
    DroneModeTransitionAnimator* Animator() const { return _robotAnimator.get(); }
    DroneModeControlsSlide* Panel() const;
    float TargetDriveSpeed() const { return _targetDriveSpeed_mmps; }
    float TargetTurnDirection() const { return _targetTurnDirection; }
    float TargetHeadAngle() const { return _targetHeadAngle_rad; }
    float TargetLiftFactor() const { return _targetLiftFactor; }

    // The driving rules.
    void HandleTurnDirectionChanged(float turnDirection);
    void HandleDriveSpeedValueChanged(SpeedSliderSegment segment, float value);
    void HandleDriveSpeedFamilyChanged(SpeedSliderSegment oldSegment, SpeedSliderSegment newSegment);
    void HandleHeadSliderValueChanged(float degrees);
    void HandleLiftSliderValueChanged(float factor);
    void SendDriveRobotMessages();
    bool DriveWheelsIfNeeded();
    static bool ShouldStopDriving(float targetDriveSpeed, float currentDriveSpeed, float targetTurnDirection,
                                  float currentTurnDirection);
    static bool IsUserPointTurning(float speed, float turn);
    static bool IsUserDriving(float speed, float turn);
    float PointTurnRobotWheels(float turn);
    float DriveRobotWheels(float speed, float turn);

    QString TiltDrivingDebugText;
    QString HeadDrivingDebugText;

protected:
    void UpdateIdleReactionaryBehaviors();
    void EnableIdleReactionaryBehaviors(bool enable);
    void HandleTurboTransitionStarted();
    void HandleTurboTransitionFinished();

    DroneModeGame* _droneModeGame = nullptr;
    // Becomes null by itself when the slide is deleted, so it has to be tested before use, even
    // after Enter has found the slide.
    QPointer<DroneModeControlsSlide> _droneModeControlsSlide;

    // Resume sets this back to 0, so after a pause the target is compared with a standing robot.
    float _currentDriveSpeed_mmps = 0;
    float _targetDriveSpeed_mmps = 0;
    float _currentTurnDirection = 0;
    float _targetTurnDirection = 0;
    float _targetHeadAngle_rad = 0;
    float _lastCommandedTargetHeadAngle_rad = 0;
    float _targetLiftFactor = 0;
    float _lastCommandedTargetLiftFactor = 0;
    // Set to the present time in Enter, so the first sending interval counts from entering the
    // state.
    double _lastMessageSentTimestamp = 0;

    bool _isDrivingWheels = false;
    bool _isDrivingHead = false;
    bool _isDrivingLift = false;
    bool _isPerformingAction = false;
    // Exit reads this to decide whether the idle lock has to be removed: false means that the lock
    // is held.
    bool _areIdleReactionaryBehaviorsEnabled = true;
    bool _isPlayingTurboTransitionAnimation = false;

    // Created when the get-in animation ends. Until then Update sees null and sends no drive
    // messages.
    std::unique_ptr<DroneModeTransitionAnimator> _robotAnimator;

private:
    void DriveHeadIfNeeded();
    void DriveHeadInternal();
    void HandleHeadMoveFinished(bool succeeded);
    void DriveLiftIfNeeded();
    void DriveLiftInternal();
    void HandleLiftMoveFinished(bool succeeded);
};

} // namespace Quor::Tumbo
