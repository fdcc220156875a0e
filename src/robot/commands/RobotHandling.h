/*
 * Declares the actions on cubes and the charger, nearly all of which return the tag of a queued
 * action and report their end through an optional callback. A caller can chain them by choosing
 * the queue position, which is `kNow` unless stated. Many are virtual and have default arguments,
 * which C++ takes from the static type of the call, so an override should repeat the same defaults
 * or the values will depend on the type through which it is called.
 */
#pragma once

#include "robot/commands/RobotCommands.h"

namespace Quor::Tumbo {

/// The commands with which the robot finds, approaches and moves cubes, and uses its charger. An object that is passed
/// by pointer may be null: the engine is then given no id, and fails the action.
class RobotHandling : public virtual RobotCommands {
public:
    // Finding and approaching

    virtual IdTag SearchForNearbyObject(int objectId = -1, const RobotCallback& callback = {},
                                        QueueActionPosition queueActionPosition = kNow, float backupDistance_mm = -20,
                                        float backupSpeed_mm = 100, float headAngle_rad = -0.08726646f);
    // Always searches with the defaults above: -20 for the distance, 100 for the speed, and a head
    // angle of -0.08726646 radians, which is about -5 degrees.
    IdTag SearchForCube(int cube, const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);
    virtual IdTag GotoObject(const ObjectPtr& obj, float distance_mm, bool goToPreDockPose = false,
                             const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);
    // `approachAngleRad` has an effect only if `useApproachAngle` is true.
    virtual IdTag AlignWithObject(const ObjectPtr& obj, float distanceFromMarker_mm, const RobotCallback& callback = {},
                                  bool useApproachAngle = false, bool usePreDockPose = false,
                                  float approachAngleRad = 0, AlignmentType alignmentType = AlignmentType::CUSTOM,
                                  QueueActionPosition queueActionPosition = kNow, std::uint8_t numRetries = 0);
    /// The engine traverses the object that it has selected; the id is only logged.
    void TraverseObject(int objectID, bool usePreDockPose = false, bool useManualSpeed = false);

    // Lifting, rolling and putting down

    virtual IdTag PickupObject(const ObjectPtr& selectedObject, bool usePreDockPose = true, bool useManualSpeed = false,
                               bool useApproachAngle = false, float approachAngleRad = 0,
                               bool checkForObjectOnTop = true, const RobotCallback& callback = {},
                               QueueActionPosition queueActionPosition = kNow);
    // Has the same first three parameters as `PickupObject`, but the fourth is the check for an
    // object on top and not the approach angle's flag. Both are bools, so a mix-up compiles.
    virtual IdTag RollObject(const ObjectPtr& selectedObject, bool usePreDockPose = true, bool useManualSpeed = false,
                             bool checkForObjectOnTop = true, bool rollWithoutDocking = false,
                             const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);
    // The height in `position` is logged but not sent.
    virtual IdTag PlaceObjectOnGround(QVector3D position, QQuaternion rotation, bool level = false,
                                      bool useManualSpeed = false, const RobotCallback& callback = {},
                                      QueueActionPosition queueActionPosition = kNow);
    virtual IdTag PlaceObjectOnGroundHere(const RobotCallback& callback = {},
                                          QueueActionPosition queueActionPosition = kNow);
    // `approachAngle` is in radians and always applies, so it has no default.
    virtual IdTag PlaceObjectRel(const ObservableObject& target, float offsetFromMarker, float approachAngle,
                                 const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);
    virtual IdTag PlaceOnObject(const ObservableObject& target, bool checkForObjectOnTop = true,
                                const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);

    // The charger

    IdTag MountCharger(const ActiveObject& charger, const RobotCallback& callback = {},
                       QueueActionPosition queueActionPosition = kNow);
    // Needs no charger object, unlike `MountCharger`.
    IdTag DriveOffChargerContacts(const RobotCallback& callback = {}, QueueActionPosition queueActionPosition = kNow);
};

} // namespace Quor::Tumbo
