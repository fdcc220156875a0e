#pragma once

#include "messages/shared/AnimationEnums.h"
#include "robot/commands/RobotCommands.h"

namespace Quor::Tumbo {

/// The commands that drive the wheels, the head and the lift, and turn the robot towards things.
class RobotMotion : public virtual RobotCommands {
public:
    static constexpr float kDefaultRadPerSec = 4.3f;
    static constexpr float kPanAccel_radPerSec2 = 10;
    static constexpr float kPanTolerance_rad = 0.08726646f;
    static constexpr float kHalfTurn_rad = 3.1415927f;

    // The motors, directly

    virtual void DriveWheels(float leftWheelSpeedMmps, float rightWheelSpeedMmps);
    void DriveArc(float wheelSpeedMmps, std::int16_t curveRadiusMm, float accelMmps = 0);
    void DriveHead(float speed_radps);
    void MoveLift(float speed_radps);
    virtual void StopAllMotors();
    void EnableLift(bool enable);
    void SetEnableCliffSensor(bool enabled);

    // Head and lift

    /// The factor runs from -1, down, to 1, up; with `useExactAngle` it is in radians. When the head is there already,
    /// the callback hears of success at once and nothing is queued. A speed or acceleration of -1 is the usual one.
    virtual IdTag SetHeadAngle(float angleFactor = -0.8f, const RobotCallback& callback = {},
                               QueueActionPosition queueActionPosition = kNow, bool useExactAngle = false,
                               float speed_radPerSec = -1, float accel_radPerSec2 = -1);
    /// The factor runs from 0, down, to 1, up.
    virtual IdTag SetLiftHeight(float heightFactor, const RobotCallback& callback = {},
                                QueueActionPosition queueActionPosition = kNow, float speed_radPerSec = -1,
                                float accel_radPerSec2 = -1);
    /// The engine gets the head's factor as it is, not as an angle.
    virtual void SetDefaultHeadAndLiftState(bool enable, float headAngleFactor, float liftHeight);
    /// Tells the engine what is on the lift, then lowers lift and head.
    void SetRobotCarryingObject(int objectID = -1);

    // Driving

    virtual IdTag DriveStraightAction(float speed_mmps, float dist_mm, bool shouldPlayAnimation = true,
                                      const RobotCallback& callback = {},
                                      QueueActionPosition queueActionPosition = kNow);
    virtual IdTag TurnInPlace(float angle_rad, float speed_rad_per_sec, float accel_rad_per_sec2,
                              float tolerance_rad = 0, const RobotCallback& callback = {},
                              QueueActionPosition queueActionPosition = kNow);
    virtual IdTag GotoPose(float x_mm, float y_mm, float rad, bool level = false, bool useManualSpeed = false,
                           const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);
    virtual IdTag GotoPose(QVector3D position, QQuaternion rotation, bool level = false, bool useManualSpeed = false,
                           const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);
    IdTag WaitAction(float waitTime_s, const RobotCallback& callback = {},
                     QueueActionPosition queueActionPosition = kNow);

    // Looking at things. The trigger `Count` means no animation.

    /// Keeps the object in view; null stops that.
    virtual void TrackToObject(const ObjectPtr& observableObject, bool headOnly = true);
    void StopTrackToObject() { TrackToObject(nullptr); }
    virtual IdTag TurnTowardsObject(const ObjectPtr& observableObject, bool headTrackWhenDone = true,
                                    float maxPanSpeed_radPerSec = kDefaultRadPerSec,
                                    float panAccel_radPerSec2 = kPanAccel_radPerSec2,
                                    const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow,
                                    float setTiltTolerance_rad = 0,
                                    float maxTurnAngle_rad = std::numeric_limits<float>::max());
    virtual IdTag TurnTowardsFace(const Face& face, float maxTurnAngle_rad = kHalfTurn_rad,
                                  float maxPanSpeed_radPerSec = kDefaultRadPerSec,
                                  float panAccel_radPerSec2 = kPanAccel_radPerSec2, bool sayName = false,
                                  AnimationTrigger namedTrigger = AnimationTrigger::Count,
                                  AnimationTrigger unnamedTrigger = AnimationTrigger::Count,
                                  const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);
    virtual IdTag TurnTowardsLastFacePose(float maxTurnAngle, bool sayName = false,
                                          AnimationTrigger namedTrigger = AnimationTrigger::Count,
                                          AnimationTrigger unnamedTrigger = AnimationTrigger::Count,
                                          const RobotCallback& callback = {},
                                          QueueActionPosition queueActionPosition = kNow);

protected:
    /// Whether a request for this angle needs no action.
    bool IsHeadInPlace(float angle_rad, QueueActionPosition queueActionPosition) const;

    /// The object last asked for, which the robot's reports confirm only later.
    int _lastHeadTrackingObjectID = -1;
};

} // namespace Quor::Tumbo
