#pragma once

#include "robot/IRobot.h"
#include "robot/mock/MockCompletions.h"

namespace Quor::Tumbo {

/// The moving half of `MockRobot`. An action puts the robot, and the cube that it handles, where they would end up at
/// once, and succeeds after a fixed time; its tag is always 0. Speeds, tolerances and places in the queue are ignored.
/// `LiftHeight` holds a factor here, not millimetres.
class MockBody : public IRobot {
public:
    /// Once a frame: completes the actions whose time is up.
    void UpdateCallbackTicks() { _completions.CompleteDue(); }
    void QueueCallback(float delay, const RobotCallback& callback) { _completions.Queue(delay, callback); }
    void CancelCallback(const RobotCallback& callback) final { _completions.Cancel(callback); }
    void CancelAllCallbacks() final { _completions.CancelAll(); }

    void SetRotation(QQuaternion rotation);
    /// Each raises its event, changed or not.
    void SetCarryingObject(const ObjectPtr& object);
    void SetHeadTrackingObject(const ObjectPtr& object);
    /// Turns the body and tilts the head.
    void LookAtPosition(QVector3D pos);

    // Wheels, head and lift

    void DriveWheels(float leftWheelSpeedMmps, float rightWheelSpeedMmps) final;
    void StopAllMotors() final { DriveWheels(0, 0); }
    IdTag SetHeadAngle(float angleFactor, const RobotCallback& callback, QueueActionPosition queueActionPosition,
                       bool useExactAngle, float, float) final;
    IdTag SetLiftHeight(float heightFactor, const RobotCallback& callback, QueueActionPosition, float, float) final;
    void SetDefaultHeadAndLiftState(bool enable, float headAngleFactor, float liftHeight) final;
    void TryResetHeadAndLift(const Callback<void()>& onComplete) final;

    // Driving and turning

    IdTag DriveStraightAction(float, float, bool, const RobotCallback& callback, QueueActionPosition) final;
    IdTag TurnInPlace(float angle_rad, float, float, float, const RobotCallback& callback, QueueActionPosition) final;
    IdTag GotoPose(float x_mm, float y_mm, float rad, bool, bool, const RobotCallback& callback,
                   QueueActionPosition) final;
    IdTag GotoPose(QVector3D position, QQuaternion rotation, bool, bool, const RobotCallback& callback,
                   QueueActionPosition) final;
    void TrackToObject(const ObjectPtr& observableObject, bool) final { SetHeadTrackingObject(observableObject); }
    IdTag TurnTowardsObject(const ObjectPtr& observableObject, bool headTrackWhenDone, float, float,
                            const RobotCallback& callback, QueueActionPosition, float, float) final;
    IdTag TurnTowardsFace(const Face& face, float, float, float, bool, AnimationTrigger, AnimationTrigger,
                          const RobotCallback& callback, QueueActionPosition) final;
    IdTag TurnTowardsLastFacePose(float maxTurnAngle, bool, AnimationTrigger, AnimationTrigger,
                                  const RobotCallback& callback, QueueActionPosition) final;

    // Cubes. Placing fails at once when nothing is carried, and so does approaching or rolling a missing object.

    IdTag SearchForNearbyObject(int, const RobotCallback& callback, QueueActionPosition, float, float, float) final;
    IdTag GotoObject(const ObjectPtr& obj, float distance_mm, bool, const RobotCallback& callback,
                     QueueActionPosition) final;
    IdTag AlignWithObject(const ObjectPtr& obj, float, const RobotCallback& callback, bool, bool, float, AlignmentType,
                          QueueActionPosition, std::uint8_t) final;
    IdTag PickupObject(const ObjectPtr& selectedObject, bool, bool, bool, float, bool, const RobotCallback& callback,
                       QueueActionPosition) final;
    IdTag RollObject(const ObjectPtr& selectedObject, bool, bool, bool, bool, const RobotCallback& callback,
                     QueueActionPosition) final;
    IdTag PlaceObjectOnGround(QVector3D position, QQuaternion rotation, bool, bool, const RobotCallback& callback,
                              QueueActionPosition) final;
    IdTag PlaceObjectOnGroundHere(const RobotCallback& callback, QueueActionPosition) final;
    IdTag PlaceObjectRel(const ObservableObject&, float offsetFromMarker, float approachAngle,
                         const RobotCallback& callback, QueueActionPosition) final;
    IdTag PlaceOnObject(const ObservableObject& target, bool, const RobotCallback& callback, QueueActionPosition) final;

protected:
    using IRobot::IRobot;

    IdTag SucceedAfter(float seconds, const RobotCallback& callback);

private:
    /// The point that far ahead of the robot.
    QVector3D Ahead(float distance) const { return WorldPosition() + Forward() * distance; }
    void StandBehind(QVector3D point);
    void DockWith(const ObservableObject& object);
    void LetGo();

    MockCompletions _completions;
};

} // namespace Quor::Tumbo
