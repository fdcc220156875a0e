/*
 * Simulates the robot's movements by writing their end state straight into _facts and, for a
 * handled cube, into the cube through MockLightCubeUtil. An action first changes this state and
 * then calls SucceedAfter, which queues the callback until UpdateCallbackTicks finds its time is
 * up. An action that cannot be done goes through Fail instead, and its callback hears so before
 * the method returns. The private helpers StandBehind, DockWith and LetGo keep robot, cube and
 * lift consistent, and several of them depend on the rotation being set first.
 */
#include "robot/mock/MockBody.h"

#include "platform/core/Lum.h"
#include "platform/math/Rotations.h"
#include "platform/math/VectorUtil.h"
#include "platform/text/Format.h"
#include "robot/TumboUtil.h"
#include "robot/faces/Face.h"
#include "robot/mock/MockLightCubeUtil.h"
#include "robot/world/ObservableObject.h"
#include "robot/world/WorldGeometry.h"

namespace Quor::Tumbo {

using namespace WorldGeometry;

namespace {

// In millimetres from the robot's origin, which is on the ground.
constexpr float kLiftReach = 28;
// The height that PickupObject gives the object, whatever height it had before.
constexpr float kCarryHeight = 75;
constexpr float kHeadHeight = 49;

// How long each kind of action takes, in seconds.
constexpr float kHeadTime = 0.1f;
constexpr float kLiftTime = 0.5f;
constexpr float kTurnTime = 1;
constexpr float kDriveTime = 2;
constexpr float kSearchTime = 3;
constexpr float kDockTime = 3;
constexpr float kPickupTime = 5;
constexpr float kPutDownTime = 0.5f;
constexpr float kPlaceTime = 1;

// The tag is 0 here too, as on success, so only the callback tells a caller that the action
// failed.
IdTag Fail(const RobotCallback& callback) {
    callback(false);
    return 0;
}

void Put(ObservableObject& object, QVector3D position, QQuaternion rotation) {
    using namespace MockLightCubeUtil;
    // Both changes go into one observation that is applied once, so the object never passes
    // through a state with the new position and the old rotation.
    Apply(SetRotation(SetPosition(CurrentState(object), position), rotation), object);
}

} // namespace

// The callers have already changed the facts, so the delay holds back only the news of success.
// Cancelling the callback therefore does not undo the movement.
IdTag MockBody::SucceedAfter(float seconds, const RobotCallback& callback) {
    QueueCallback(seconds, callback);
    return 0;
}

// Rotation, roll, pitch and heading are separate facts that describe one orientation. They are
// written together here, so code that turns the robot should come through this method rather than
// set _facts.rotation alone. The Euler angles come in degrees and are stored in radians.
void MockBody::SetRotation(QQuaternion rotation) {
    const QVector3D angles = Rotations::EulerAngles(rotation) * Math::kDegToRad;
    _facts.rotation = rotation;
    _facts.roll = RobotFacts::Roll::Of(angles.x());
    _facts.pitchAngle = angles.y();
    _facts.poseAngle = angles.z();
}

void MockBody::SetCarryingObject(const ObjectPtr& object) {
    // Stored before the event is raised, so that a listener that asks what is carried gets the new
    // answer. A null object is the way to say that nothing is carried.
    _facts.carrying = {ObservableObject::IDOf(object), object};
    OnCarryingObjectSet(object);
}

void MockBody::SetHeadTrackingObject(const ObjectPtr& object) {
    _facts.headTracking = {ObservableObject::IDOf(object), object};
    OnHeadTrackingObjectSet(object);
}

void MockBody::LookAtPosition(QVector3D pos) {
    const QVector3D way = pos - WorldPosition();
    const float distance = VectorUtil::xy(way).length();
    // Measured from the head, not from the ground. With the robot on the ground, a point 100 mm
    // away and 49 mm high gives 0, and one on the ground gives atan2(-49, 100), about -0.46
    // radians.
    _facts.headAngle = std::atan2(way.z() - kHeadHeight, distance);
    // A point straight above or below has no direction on the ground, so the robot keeps its
    // heading and only the head moves.
    if (distance > 0)
        SetRotation(Heading(std::atan2(way.y(), way.x())));
}

// Puts the robot where its lift reaches the point, using the heading it has now; a caller that
// also turns the robot must do that first. Facing along x, the point (100, 0, 20) puts it at (72,
// 0, 0).
void MockBody::StandBehind(QVector3D point) {
    _facts.worldPosition = VectorUtil::xy0(point - Forward() * kLiftReach);
}

void MockBody::DockWith(const ObservableObject& object) {
    // Only the cube's turn about the vertical is taken over, so a tilted cube does not tilt the
    // robot.
    SetRotation(VectorUtil::zRotation(object.Rotation()));
    StandBehind(object.WorldPosition());
}

// Called last when placing, after the cube has its new pose, so that listeners to the carrying
// event find it already put down.
void MockBody::LetGo() {
    SetCarryingObject(nullptr);
    _facts.liftHeight = 0;
}

// Wheels, head and lift

void MockBody::DriveWheels(float leftWheelSpeedMmps, float rightWheelSpeedMmps) {
    _facts.leftWheelSpeed = leftWheelSpeedMmps;
    _facts.rightWheelSpeed = rightWheelSpeedMmps;
}

IdTag MockBody::SetHeadAngle(float angleFactor, const RobotCallback& callback, QueueActionPosition queueActionPosition,
                             bool useExactAngle, float, float) {
    const float angle = TumboUtil::HeadAngleFactorToRadians(angleFactor, useExactAngle);
    // A head that is already there completes at once: the callback runs inside this call and
    // nothing is queued.
    if (IsHeadInPlace(angle, queueActionPosition)) {
        callback(true);
        return 0;
    }
    _facts.headAngle = angle;
    return SucceedAfter(kHeadTime, callback);
}

IdTag MockBody::SetLiftHeight(float heightFactor, const RobotCallback& callback, QueueActionPosition, float, float) {
    _facts.liftHeight = heightFactor;
    return SucceedAfter(kLiftTime, callback);
}

void MockBody::SetDefaultHeadAndLiftState(bool enable, float headAngleFactor, float liftHeight) {
    if (!enable)
        return;
    _facts.headAngle = headAngleFactor;
    _facts.liftHeight = liftHeight;
}

void MockBody::TryResetHeadAndLift(const Callback<void()>& onComplete) {
    _facts.headAngle = 0;
    _facts.liftHeight = 0;
    // Runs before this method returns, without the delay that the actions have.
    onComplete();
}

// Driving and turning

IdTag MockBody::DriveStraightAction(float, float, bool, const RobotCallback& callback, QueueActionPosition) {
    return SucceedAfter(kDriveTime, callback);
}

IdTag MockBody::TurnInPlace(float angle_rad, float, float, float, const RobotCallback& callback, QueueActionPosition) {
    // The angle is added to the present heading: from 0.5 radians, a turn of 0.25 ends at 0.75.
    SetRotation(Rotation() * Heading(angle_rad));
    return SucceedAfter(kTurnTime, callback);
}

IdTag MockBody::GotoPose(float x_mm, float y_mm, float rad, bool, bool, const RobotCallback& callback,
                         QueueActionPosition) {
    return GotoPose({x_mm, y_mm, 0}, Heading(rad), false, false, callback, kNow);
}

IdTag MockBody::GotoPose(QVector3D position, QQuaternion rotation, bool, bool, const RobotCallback& callback,
                         QueueActionPosition) {
    _facts.worldPosition = VectorUtil::xy0(position);
    SetRotation(rotation);
    // A carried cube has to travel along. Its place is worked out from the robot's new position
    // and heading, so both must be set before this.
    if (const ObjectPtr carried = CarryingObject())
        Put(*carried, Ahead(kLiftReach), rotation);
    return SucceedAfter(kDriveTime, callback);
}

IdTag MockBody::TurnTowardsObject(const ObjectPtr& observableObject, bool headTrackWhenDone, float, float,
                                  const RobotCallback& callback, QueueActionPosition, float, float) {
    if (!observableObject)
        return Fail(callback);
    // The turn is made in full, body and head, before tracking starts and its event is raised.
    LookAtPosition(observableObject->WorldPosition());
    if (headTrackWhenDone)
        SetHeadTrackingObject(observableObject);
    return SucceedAfter(kTurnTime, callback);
}

IdTag MockBody::TurnTowardsFace(const Face& face, float, float, float, bool, AnimationTrigger, AnimationTrigger,
                                const RobotCallback& callback, QueueActionPosition) {
    LookAtPosition(face.WorldPosition());
    return SucceedAfter(kTurnTime, callback);
}

IdTag MockBody::TurnTowardsLastFacePose(float maxTurnAngle, bool, AnimationTrigger, AnimationTrigger,
                                        const RobotCallback& callback, QueueActionPosition) {
    Lum::Debug(this, Format("TurnTowardsLastFacePose with maxTurnAngle : {0}", maxTurnAngle));
    // No face is looked up: the robot turns by the whole of maxTurnAngle, relative to its present
    // heading. The zeros fill parameters that TurnInPlace ignores.
    return TurnInPlace(maxTurnAngle, 0, 0, 0, callback, kNow);
}

// Cubes

IdTag MockBody::SearchForNearbyObject(int, const RobotCallback& callback, QueueActionPosition, float, float, float) {
    return SucceedAfter(kSearchTime, callback);
}

IdTag MockBody::GotoObject(const ObjectPtr& obj, float distance_mm, bool, const RobotCallback& callback,
                           QueueActionPosition) {
    if (!obj)
        return Fail(callback);
    // The robot stops on the line between the two, on its own side of the object. From (0, 0, 0)
    // towards an object at (200, 0, 0) with a distance of 50, it ends at (150, 0, 0). If both are
    // at the same point, the direction is zero and the robot ends there. Its heading does not
    // change.
    const QVector3D towardsRobot = (WorldPosition() - obj->WorldPosition()).normalized();
    _facts.worldPosition = VectorUtil::xy0(obj->WorldPosition() + towardsRobot * distance_mm);
    return SucceedAfter(kDriveTime, callback);
}

IdTag MockBody::AlignWithObject(const ObjectPtr& obj, float, const RobotCallback& callback, bool, bool, float,
                                AlignmentType, QueueActionPosition, std::uint8_t) {
    if (!obj)
        return Fail(callback);
    DockWith(*obj);
    return SucceedAfter(kDockTime, callback);
}

IdTag MockBody::PickupObject(const ObjectPtr& selectedObject, bool, bool, bool, float, bool,
                             const RobotCallback& callback, QueueActionPosition) {
    // Unlike the other cube actions, a null object does not fail: the robot then carries nothing,
    // its lift goes up, and the callback still hears of success.
    SetCarryingObject(selectedObject);
    _facts.liftHeight = 1;
    if (selectedObject) {
        DockWith(*selectedObject);
        MockLightCubeUtil::SetPosition(*selectedObject,
                                       VectorUtil::xy0(selectedObject->WorldPosition()) + kUp * kCarryHeight);
    }
    return SucceedAfter(kPickupTime, callback);
}

IdTag MockBody::RollObject(const ObjectPtr& selectedObject, bool, bool, bool, bool, const RobotCallback& callback,
                           QueueActionPosition) {
    if (!selectedObject)
        return Fail(callback);
    DockWith(*selectedObject);
    // DockWith has just given the robot the cube's heading without its tilt. Copying that back
    // leaves the cube level, facing the same way as before.
    MockLightCubeUtil::SetRotation(*selectedObject, Rotation());
    return SucceedAfter(kDockTime, callback);
}

IdTag MockBody::PlaceObjectOnGround(QVector3D position, QQuaternion rotation, bool, bool, const RobotCallback& callback,
                                    QueueActionPosition) {
    // Fetched before LetGo, which clears it. The given pose is the cube's, and the robot then
    // takes the same rotation and stands behind it.
    const ObjectPtr carried = CarryingObject();
    if (!carried)
        return Fail(callback);
    Put(*carried, position, rotation);
    SetRotation(rotation);
    StandBehind(position);
    LetGo();
    return SucceedAfter(kPutDownTime, callback);
}

IdTag MockBody::PlaceObjectOnGroundHere(const RobotCallback& callback, QueueActionPosition) {
    const ObjectPtr carried = CarryingObject();
    if (!carried)
        return Fail(callback);
    // The robot stays where it is, and the cube comes down at the reach of its lift.
    Put(*carried, Ahead(kLiftReach), Rotation());
    LetGo();
    return SucceedAfter(kPutDownTime, callback);
}

IdTag MockBody::PlaceObjectRel(const ObservableObject&, float offsetFromMarker, float approachAngle,
                               const RobotCallback& callback, QueueActionPosition) {
    const ObjectPtr carried = CarryingObject();
    if (!carried)
        return Fail(callback);
    SetRotation(Heading(approachAngle));
    Put(*carried, Ahead(-offsetFromMarker), Rotation());
    // Reads the position that the cube has just been given, so it has to follow Put.
    StandBehind(carried->WorldPosition());
    LetGo();
    return SucceedAfter(kPlaceTime, callback);
}

IdTag MockBody::PlaceOnObject(const ObservableObject& target, bool, const RobotCallback& callback,
                              QueueActionPosition) {
    const ObjectPtr carried = CarryingObject();
    if (!carried)
        return Fail(callback);
    // One cube size above the target's centre, so that the carried cube rests on top of it. The
    // robot keeps its heading and stands behind the target.
    Put(*carried, target.WorldPosition() + kUp * kCubeSize, Rotation());
    StandBehind(target.WorldPosition());
    LetGo();
    return SucceedAfter(kPlaceTime, callback);
}

} // namespace Quor::Tumbo
