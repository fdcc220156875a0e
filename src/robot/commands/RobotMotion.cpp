/*
 * Drives the wheels, head and lift, and turns the robot towards objects and faces. Raw motor
 * commands are sent at once and have no end to report, while movements with a goal are queued as
 * actions and return a tag. Two methods may decide that nothing needs sending: `SetHeadAngle`
 * compares the goal with the head angle in the model, and `TrackToObject` compares the object with
 * the one already tracked. For the latter, `_lastHeadTrackingObjectID` remembers the last request,
 * and it is the one field written here.
 */
#include "robot/commands/RobotMotion.h"

#include "engine/link/EngineLink.h"
#include "messages/actions/MotionActions.h"
#include "messages/actions/TurningActions.h"
#include "messages/actions/WaitingActions.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/MotorCommands.h"
#include "messages/commands/ObjectCommands.h"
#include "platform/core/Lum.h"
#include "platform/math/Math.h"
#include "platform/math/Rotations.h"
#include "platform/text/Format.h"
#include "robot/TumboUtil.h"
#include "robot/faces/Face.h"
#include "robot/world/ObservableObject.h"

namespace Quor::Tumbo {

namespace {

// About 0.06 degrees. Angles are floats, so a head that has arrived would seldom equal its goal
// exactly.
constexpr float kHeadInPlaceTolerance_rad = 0.001f;

// Zero and negative values stand for "not given" and yield the default: 2.5 stays 2.5, while 0 and
// -3 both become 10. The direction of the movement follows from the goal, so no sign is lost.
float JointSpeed(float wanted) {
    return wanted > 0 ? wanted : 10;
}

// The same rule for the acceleration, with its own default: 5 stays 5, and 0 becomes 20.
float JointAccel(float wanted) {
    return wanted > 0 ? wanted : 20;
}

} // namespace

void RobotMotion::DriveWheels(float leftWheelSpeedMmps, float rightWheelSpeedMmps) {
    Send(ExternalInterface::DriveWheels(leftWheelSpeedMmps, rightWheelSpeedMmps, 0, 0));
}

void RobotMotion::DriveArc(float wheelSpeedMmps, std::int16_t curveRadiusMm, float accelMmps) {
    // The message wants the acceleration before the radius, the reverse of this method's
    // parameters. Both are numbers that convert silently, so a swap would compile.
    Send(ExternalInterface::DriveArc(wheelSpeedMmps, accelMmps, curveRadiusMm));
}

void RobotMotion::DriveHead(float speed_radps) {
    Send(ExternalInterface::MoveHead(speed_radps));
}

void RobotMotion::MoveLift(float speed_radps) {
    Send(ExternalInterface::MoveLift(speed_radps));
}

void RobotMotion::StopAllMotors() {
    Send(ExternalInterface::StopAllMotors());
}

void RobotMotion::EnableLift(bool enable) {
    Send(ExternalInterface::EnableLiftPower(enable));
}

void RobotMotion::SetEnableCliffSensor(bool enabled) {
    Send(ExternalInterface::EnableCliffSensor(enabled));
}

IdTag RobotMotion::SetHeadAngle(float angleFactor, const RobotCallback& callback,
                                QueueActionPosition queueActionPosition, bool useExactAngle, float speed_radPerSec,
                                float accel_radPerSec2) {
    // Converted first, because both the model's head angle and the message are in radians.
    const float angle = TumboUtil::HeadAngleFactorToRadians(angleFactor, useExactAngle);
    if (IsHeadInPlace(angle, queueActionPosition)) {
        // The callback runs before this method returns, so a caller must not rely on having the
        // tag by then. The tag is 0 since nothing was queued and there is nothing to cancel.
        callback(true);
        return 0;
    }
    return SendQueueSingleAction(
        ExternalInterface::SetHeadAngle(angle, JointSpeed(speed_radPerSec), JointAccel(accel_radPerSec2), 0), callback,
        queueActionPosition);
}

// All three conditions must hold. A head that tracks an object may move away again, and an action
// meant for later may find the head elsewhere, so in both cases the angle of this moment proves
// nothing. With a goal of 0.25, a head at 0.2505 is in place, and one at 0.252 is not.
bool RobotMotion::IsHeadInPlace(float angle_rad, QueueActionPosition queueActionPosition) const {
    const ObjectPtr tracked = HeadTrackingObject();
    return (!tracked || tracked->ID() == -1) && queueActionPosition == kNow &&
           std::abs(angle_rad - HeadAngle()) < kHeadInPlaceTolerance_rad;
}

IdTag RobotMotion::SetLiftHeight(float heightFactor, const RobotCallback& callback,
                                 QueueActionPosition queueActionPosition, float speed_radPerSec,
                                 float accel_radPerSec2) {
    Lum::Debug("Robot", Format("SetLiftHeight: {0}", heightFactor));
    // Maps the factor onto the lift's travel: 0 gives `kMinLiftHeight`, 0.5 adds half of
    // `kLiftTravel`, and 1 adds all of it.
    return SendQueueSingleAction(ExternalInterface::SetLiftHeight(heightFactor * kLiftTravel + kMinLiftHeight,
                                                                  JointSpeed(speed_radPerSec),
                                                                  JointAccel(accel_radPerSec2), 0),
                                 callback, queueActionPosition);
}

void RobotMotion::SetDefaultHeadAndLiftState(bool enable, float headAngleFactor, float liftHeight) {
    // Both values are passed on as given, without the conversions that `SetHeadAngle` and
    // `SetLiftHeight` make.
    Send(ExternalInterface::SetDefaultHeadAndLiftState(enable, headAngleFactor, liftHeight));
}

void RobotMotion::SetRobotCarryingObject(int objectID) {
    Lum::Debug("Robot", Format("Set Robot Carrying Object: {0}", objectID));
    // The engine is told first, and then the lift is sent to factor 0, its lowest height, and the
    // head to its default. The tags of these two movements are dropped, so they cannot be
    // cancelled by tag.
    Send(ExternalInterface::SetRobotCarryingObject(objectID));
    // Not virtually: a simulated robot ignores this command as a whole.
    RobotMotion::SetLiftHeight(0);
    RobotMotion::SetHeadAngle();
}

IdTag RobotMotion::DriveStraightAction(float speed_mmps, float dist_mm, bool shouldPlayAnimation,
                                       const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    return SendQueueSingleAction(ExternalInterface::DriveStraight(speed_mmps, dist_mm, shouldPlayAnimation), callback,
                                 queueActionPosition);
}

IdTag RobotMotion::TurnInPlace(float angle_rad, float speed_rad_per_sec, float accel_rad_per_sec2, float tolerance_rad,
                               const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    return SendQueueSingleAction(
        ExternalInterface::TurnInPlace(angle_rad, speed_rad_per_sec, accel_rad_per_sec2, tolerance_rad, false),
        callback, queueActionPosition);
}

IdTag RobotMotion::GotoPose(float x_mm, float y_mm, float rad, bool level, bool useManualSpeed,
                            const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    Lum::Debug("Robot", Format("Go to Pose: x: {0} y: {1} rad: {2}", x_mm, y_mm, rad));
    return SendQueueSingleAction(
        ExternalInterface::GotoPose(x_mm, y_mm, rad, PathMotionProfile(), level, useManualSpeed), callback,
        queueActionPosition);
}

IdTag RobotMotion::GotoPose(QVector3D position, QQuaternion rotation, bool level, bool useManualSpeed,
                            const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    // The Euler angles are in degrees and the pose wants radians, so a turn of 90 degrees about z
    // becomes about 1.571. The other two angles and the height of the position are dropped, since
    // the pose consists of x, y and a heading.
    const float heading = Rotations::EulerAngles(rotation).z() * Math::kDegToRad;
    return GotoPose(position.x(), position.y(), heading, level, useManualSpeed, callback, queueActionPosition);
}

IdTag RobotMotion::WaitAction(float waitTime_s, const RobotCallback& callback,
                              QueueActionPosition queueActionPosition) {
    return SendQueueSingleAction(ExternalInterface::Wait(waitTime_s), callback, queueActionPosition);
}

void RobotMotion::TrackToObject(const ObjectPtr& observableObject, bool headOnly) {
    const int id = ObservableObject::IDOf(observableObject);
    // Both must match, because the model may lag behind the requests. Suppose it reports 5, and 7
    // is requested: if 5 is requested again before the model changes, the model alone would
    // suggest that nothing need be done, but the last request was 7, so 5 is sent. In the same
    // way, a request that the model does not yet confirm is repeated.
    if (HeadTrackingObjectID() == id && _lastHeadTrackingObjectID == id)
        return;
    _lastHeadTrackingObjectID = id;
    Lum::Debug("Robot", Format("Track Head To Object {0}", std::uint32_t(id)));
    // The message holds an unsigned id, so an id of -1 goes out as 4294967295.
    Send(ExternalInterface::TrackToObject(std::uint32_t(id), headOnly));
}

IdTag RobotMotion::TurnTowardsObject(const ObjectPtr& observableObject, bool headTrackWhenDone,
                                     float maxPanSpeed_radPerSec, float panAccel_radPerSec2,
                                     const RobotCallback& callback, QueueActionPosition queueActionPosition,
                                     float setTiltTolerance_rad, float maxTurnAngle_rad) {
    Lum::Debug("Robot", Format("Face Object {0}", ObservableObject::IDOf(observableObject)));
    ExternalInterface::TurnTowardsObject action;
    // The message takes the unsigned form of the id, while the log line above shows the signed
    // one.
    action.SetObjectID(ObservableObject::UnsignedIDOf(observableObject));
    action.SetMaxTurnAngle_rad(maxTurnAngle_rad);
    action.SetMaxPanSpeed_radPerSec(maxPanSpeed_radPerSec);
    action.SetPanAccel_radPerSec2(panAccel_radPerSec2);
    // The tolerance for panning is the same constant in all three methods that turn towards
    // something; here the caller sets only the one for tilting.
    action.SetPanTolerance_rad(kPanTolerance_rad);
    action.SetTiltTolerance_rad(setTiltTolerance_rad);
    action.SetHeadTrackWhenDone(headTrackWhenDone);
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

IdTag RobotMotion::TurnTowardsFace(const Face& face, float maxTurnAngle_rad, float maxPanSpeed_radPerSec,
                                   float panAccel_radPerSec2, bool sayName, AnimationTrigger namedTrigger,
                                   AnimationTrigger unnamedTrigger, const RobotCallback& callback,
                                   QueueActionPosition queueActionPosition) {
    // The face is named by its id, so the caller must have one at hand. Without one,
    // `TurnTowardsLastFacePose` serves.
    return SendQueueSingleAction(ExternalInterface::TurnTowardsFace(face.ID(), maxTurnAngle_rad, maxPanSpeed_radPerSec,
                                                                    panAccel_radPerSec2, kPanTolerance_rad, 0, 0, 0,
                                                                    sayName, namedTrigger, unnamedTrigger),
                                 callback, queueActionPosition);
}

IdTag RobotMotion::TurnTowardsLastFacePose(float maxTurnAngle, bool sayName, AnimationTrigger namedTrigger,
                                           AnimationTrigger unnamedTrigger, const RobotCallback& callback,
                                           QueueActionPosition queueActionPosition) {
    Lum::Debug("Robot", Format("TurnTowardsLastFacePose with maxTurnAngle : {0}", maxTurnAngle));
    // No face is named, so the engine relies on its own record of the last one. Speed and
    // acceleration are constants here, whereas `TurnTowardsFace` takes them from the caller.
    return SendQueueSingleAction(
        ExternalInterface::TurnTowardsLastFacePose(maxTurnAngle, kDefaultRadPerSec, kPanAccel_radPerSec2,
                                                   kPanTolerance_rad, 0, 0, 0, sayName, namedTrigger, unnamedTrigger),
        callback, queueActionPosition);
}

} // namespace Quor::Tumbo
