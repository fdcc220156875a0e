#pragma once

#include "robot/model/RobotModel.h"

namespace Quor::Tumbo {

class BlockPoolData;
class EngineLink;
class ObjectMoved;
class ObjectStoppedMoving;
class ObjectTapped;
class ObjectUpAxisChanged;

namespace ExternalInterface {
class LocatedObjectStates;
class RobotObservedObject;
} // namespace ExternalInterface

/// Keeps the robot's tables of objects. What the robot sees becomes a known object; what the cube pool connects becomes
/// a cube or the charger; and each report goes to the records of its id.
class ObjectTracker : public QObject {
public:
    ObjectTracker(RobotModel& model, RobotFacts& facts) : _model(model), _facts(facts) {}

    void ListenTo(EngineLink& link);
    void HandleBlockDataConnectionChanged(const std::shared_ptr<BlockPoolData>& data);
    void HandleInFieldOfViewStateChanged();
    /// Counts a camera image against every object that was not in it.
    void MarkUnseen(std::uint32_t imageTimestamp);
    /// Replaces every pose by those of a full report. The engine sends one only when it is asked to.
    void HandleLocatedObjectStatesUpdate(const ExternalInterface::LocatedObjectStates& states);

    /// Null for anything but a cube or a first charger.
    ActiveObjectPtr AddActiveObject(int id, std::uint32_t factoryId, ObjectType type);
    void DeleteActiveObject(int id);

private:
    ActiveObjectPtr AddLightCube(int id, std::uint32_t factoryId, ObjectType type);
    ActiveObjectPtr AddCharger(int id, std::uint32_t factoryId);
    ObjectPtr FindOrAddKnownObject(int id, ObjectFamily family, ObjectType type);
    /// The charger, then the cubes.
    std::vector<ObjectPtr> ActiveObjects() const;

    void HandleSeeObservedObject(const ExternalInterface::RobotObservedObject& message);
    void HandleActiveObjectMoved(const ObjectMoved& message);
    void HandleObservedObjectStoppedMoving(const ObjectStoppedMoving& message);
    void HandleObservedObjectUpAxisChanged(const ObjectUpAxisChanged& message);
    void HandleActiveObjectTapped(const ObjectTapped& message);
    void ForgetPose(int id);

    RobotModel& _model;
    RobotFacts& _facts;
};

} // namespace Quor::Tumbo
