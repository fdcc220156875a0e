/*
 * Builds the actions with which the robot searches for, approaches, lifts, rolls and puts down
 * objects, and uses its charger. Most methods fill a message field by field and hand it to
 * `SendQueueSingleAction`, whose tag they return so that the caller can cancel the action later.
 * `TraverseObject` is the exception: it sends a plain message and has neither tag nor callback.
 * Objects passed by pointer are reduced to an id through `ObservableObject::IDOf`, whereas targets
 * passed by reference must exist. No state is changed here, and the outcome arrives through the
 * callback.
 */
#include "robot/commands/RobotHandling.h"

#include "engine/link/EngineLink.h"
#include "messages/actions/MotionActions.h"
#include "messages/actions/ObjectActions.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/world/ActiveObject.h"

namespace Quor::Tumbo {

// Every action here keeps its message's default path profile, and whatever else is not set.

IdTag RobotHandling::SearchForNearbyObject(int objectId, const RobotCallback& callback,
                                           QueueActionPosition queueActionPosition, float backupDistance_mm,
                                           float backupSpeed_mm, float headAngle_rad) {
    return SendQueueSingleAction(
        ExternalInterface::SearchForNearbyObject(objectId, backupDistance_mm, backupSpeed_mm, headAngle_rad), callback,
        queueActionPosition);
}

IdTag RobotHandling::SearchForCube(int cube, const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    // Leaves the backing up and the head angle at the defaults of `SearchForNearbyObject`. That
    // method is virtual, so a class that overrides it changes the search for cubes as well.
    return SearchForNearbyObject(cube, callback, queueActionPosition);
}

IdTag RobotHandling::GotoObject(const ObjectPtr& obj, float distance_mm, bool goToPreDockPose,
                                const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    ExternalInterface::GotoObject action;
    action.SetObjectID(ObservableObject::IDOf(obj));
    // This distance counts from the object's origin, while the one in `AlignWithObject` counts
    // from its marker, so the same number does not lead to the same place in both.
    action.SetDistanceFromObjectOrigin_mm(distance_mm);
    action.SetUsePreDockPose(goToPreDockPose);
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

IdTag RobotHandling::AlignWithObject(const ObjectPtr& obj, float distanceFromMarker_mm, const RobotCallback& callback,
                                     bool useApproachAngle, bool usePreDockPose, float approachAngleRad,
                                     AlignmentType alignmentType, QueueActionPosition queueActionPosition,
                                     std::uint8_t numRetries) {
    ExternalInterface::AlignWithObject action;
    action.SetObjectID(ObservableObject::IDOf(obj));
    action.SetDistanceFromMarker_mm(distanceFromMarker_mm);
    // The angle is always sent, and the flag beside it tells whether it counts. The flag is needed
    // because 0 is a valid angle and cannot stand for "no angle": with the defaults, 0 is sent
    // together with false.
    action.SetApproachAngle_rad(approachAngleRad);
    action.SetUseApproachAngle(useApproachAngle);
    action.SetUsePreDockPose(usePreDockPose);
    action.SetAlignmentType(alignmentType);
    // Here the caller's number of retries is passed on; the other actions in this group are queued
    // with the default of 0.
    return SendQueueSingleAction(action, callback, queueActionPosition, numRetries);
}

void RobotHandling::TraverseObject(int objectID, bool usePreDockPose, bool useManualSpeed) {
    Lum::Debug("Robot", Format("Traverse Object {0} useManualSpeed {1} usePreDockPose {2}", objectID, useManualSpeed,
                               usePreDockPose));
    // This goes out directly instead of through the queue, so there is no tag for
    // `CancelActionByIdTag` and no callback to tell of the end. The path profile is a constructor
    // argument here, and a default one is passed.
    Send(ExternalInterface::TraverseObject(PathMotionProfile(), usePreDockPose, useManualSpeed));
}

IdTag RobotHandling::PickupObject(const ObjectPtr& selectedObject, bool usePreDockPose, bool useManualSpeed,
                                  bool useApproachAngle, float approachAngleRad, bool checkForObjectOnTop,
                                  const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    Lum::Debug("Robot", Format("Pick And Place Object {0} usePreDockPose {1} useManualSpeed {2}",
                               ObservableObject::IDOf(selectedObject), usePreDockPose, useManualSpeed));
    ExternalInterface::PickupObject action;
    // The id is read through the static helper and not from the object itself, because the pointer
    // may be null.
    action.SetObjectID(ObservableObject::IDOf(selectedObject));
    action.SetApproachAngle_rad(approachAngleRad);
    action.SetUseApproachAngle(useApproachAngle);
    action.SetUsePreDockPose(usePreDockPose);
    action.SetUseManualSpeed(useManualSpeed);
    action.SetCheckForObjectOnTop(checkForObjectOnTop);
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

IdTag RobotHandling::RollObject(const ObjectPtr& selectedObject, bool usePreDockPose, bool useManualSpeed,
                                bool checkForObjectOnTop, bool rollWithoutDocking, const RobotCallback& callback,
                                QueueActionPosition queueActionPosition) {
    Lum::Debug("Robot", Format("Roll Object {0} usePreDockPose {1} useManualSpeed {2}",
                               ObservableObject::IDOf(selectedObject), usePreDockPose, useManualSpeed));
    // Rolling takes no approach angle, unlike `PickupObject`, so the message's own settings for it
    // stay in force.
    ExternalInterface::RollObject action;
    action.SetObjectID(ObservableObject::IDOf(selectedObject));
    action.SetUsePreDockPose(usePreDockPose);
    action.SetUseManualSpeed(useManualSpeed);
    action.SetCheckForObjectOnTop(checkForObjectOnTop);
    action.SetRollWithoutDocking(rollWithoutDocking);
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

IdTag RobotHandling::PlaceObjectOnGround(QVector3D position, QQuaternion rotation, bool level, bool useManualSpeed,
                                         const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    Lum::Debug("Robot", Format("Drop Object At Pose ({0:F1}, {1:F1}, {2:F1}) useManualSpeed {3}", position.x(),
                               position.y(), position.z(), useManualSpeed));
    ExternalInterface::PlaceObjectOnGround action;
    // Only x and y are passed on. The z of the position appears in the log line above and nowhere
    // else, so changing it does not change the action.
    action.SetX_mm(position.x());
    action.SetY_mm(position.y());
    // The rotation is sent whole as a quaternion, with Qt's scalar part as w; no rotation at all
    // gives 1, 0, 0, 0. `RobotMotion::GotoPose` differs in that it reduces a rotation to a
    // heading.
    action.SetQw(rotation.scalar());
    action.SetQx(rotation.x());
    action.SetQy(rotation.y());
    action.SetQz(rotation.z());
    action.SetLevel(level);
    action.SetUseManualSpeed(useManualSpeed);
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

IdTag RobotHandling::PlaceObjectOnGroundHere(const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    // The carried object is looked up in the model for this log line alone. The action names no
    // object, so a model that lags behind the engine makes the log wrong but not the action.
    Lum::Debug("Robot", Format("Place Object {0} On Ground Here", ObservableObject::IDOf(CarryingObject())));
    return SendQueueSingleAction(ExternalInterface::PlaceObjectOnGroundHere(), callback, queueActionPosition);
}

IdTag RobotHandling::PlaceObjectRel(const ObservableObject& target, float offsetFromMarker, float approachAngle,
                                    const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    Lum::Debug("Robot", Format("PlaceObjectRel {0}", target.ID()));
    ExternalInterface::PlaceRelObject action;
    action.SetObjectID(target.ID());
    action.SetPlacementOffsetX_mm(offsetFromMarker);
    action.SetApproachAngle_rad(approachAngle);
    // The approach angle always counts here, unlike in `PickupObject`, where a flag decides. A
    // caller who passes 0 therefore asks for an approach at exactly 0 radians and does not leave
    // the choice open.
    action.SetUseApproachAngle(true);
    action.SetUsePreDockPose(true);
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

IdTag RobotHandling::PlaceOnObject(const ObservableObject& target, bool checkForObjectOnTop,
                                   const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    Lum::Debug("Robot", Format("PlaceOnObject {0}", target.ID()));
    ExternalInterface::PlaceOnObject action;
    action.SetObjectID(target.ID());
    // The pre-dock pose is fixed for both ways of placing by a target, while lifting and rolling
    // let the caller decide. No approach angle is set here.
    action.SetUsePreDockPose(true);
    action.SetCheckForObjectOnTop(checkForObjectOnTop);
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

IdTag RobotHandling::MountCharger(const ActiveObject& charger, const RobotCallback& callback,
                                  QueueActionPosition queueActionPosition) {
    ExternalInterface::MountCharger action;
    // The id is the only field that is set. The charger comes by reference, so the caller must
    // already know one.
    action.SetObjectID(charger.ID());
    return SendQueueSingleAction(action, callback, queueActionPosition);
}

IdTag RobotHandling::DriveOffChargerContacts(const RobotCallback& callback, QueueActionPosition queueActionPosition) {
    // Names no charger, so it can be queued without knowing one, unlike `MountCharger`.
    return SendQueueSingleAction(ExternalInterface::DriveOffChargerContacts(), callback, queueActionPosition);
}

} // namespace Quor::Tumbo
