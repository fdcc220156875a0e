/*
 * Keeps two kinds of record for the robot's objects in the shared facts. Known objects come from
 * what the camera and the full pose reports name; active objects, the cubes and the charger, come
 * from the block pool's connections. One id may have a record of each kind, and they are separate
 * instances, so sightings and poses are written to both. Reports of movement, axis and taps go to
 * the active record alone. Tables are changed before the model raises the matching event.
 */
#include "robot/tracking/ObjectTracker.h"

#include "engine/link/EngineLink.h"
#include "messages/reports/VisionReports.h"
#include "messages/reports/WorldReports.h"
#include "messages/shared/Accessories.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/analytics/LumTracker.h"
#include "robot/pool/BlockPoolData.h"
#include "robot/tracking/MessageOrder.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

namespace {

constexpr auto kAddSource = "Robot.AddActiveObject";

void LogRegistration(const char* kind, int id, std::uint32_t factoryId, ObjectType type) {
    Lum::Debug(kAddSource,
               Format("Registered {0}: id={1} factoryId = {2:X} objectType={3}", kind, id, factoryId, type));
}

// Builds a new map that shares the objects with the old one; nothing is cloned.
template <class Map>
Map VisibleOf(const Map& objects) {
    Map visible;
    for (const auto& [id, object] : objects) {
        if (object->IsInFieldOfView())
            visible.insert_or_assign(id, object);
    }
    return visible;
}

} // namespace

void ObjectTracker::ListenTo(EngineLink& link) {
    link.AddCallback<ExternalInterface::RobotObservedObject>({this, &ObjectTracker::HandleSeeObservedObject});
    link.AddCallback<ObjectMoved>({this, &ObjectTracker::HandleActiveObjectMoved});
    link.AddCallback<ObjectStoppedMoving>({this, &ObjectTracker::HandleObservedObjectStoppedMoving});
    link.AddCallback<ObjectUpAxisChanged>({this, &ObjectTracker::HandleObservedObjectUpAxisChanged});
    link.AddCallback<ObjectTapped>({this, &ObjectTracker::HandleActiveObjectTapped});

    // A deleted object and one whose pose is unknown are handled alike, so both messages share
    // this callback.
    const auto forgetPose = [this](const auto& message) { ForgetPose(int(message.objectID())); };
    link.AddCallback<ExternalInterface::RobotDeletedLocatedObject>({this, forgetPose});
    link.AddCallback<ExternalInterface::RobotMarkedObjectPoseUnknown>({this, forgetPose});
}

// Connected adds and Unavailable deletes; any other state leaves the tables alone. The event at
// the end is raised in each case, even if the count is the same, and it counts cubes without the
// charger.
void ObjectTracker::HandleBlockDataConnectionChanged(const BlockPoolDataPtr& data) {
    if (data->ConnectionState() == BlockConnectionState::Connected)
        AddActiveObject(data->ObjectID(), data->FactoryID(), data->ObjectType());
    else if (data->ConnectionState() == BlockConnectionState::Unavailable)
        DeleteActiveObject(data->ObjectID());
    _model.OnNumBlocksConnectedChanged(int(_facts.lightCubes.size()));
}

ActiveObjectPtr ObjectTracker::AddActiveObject(int id, std::uint32_t factoryId, ObjectType type) {
    // A negative id means that there is no object; DeleteActiveObject refuses it in the same way.
    if (id < 0)
        return nullptr;
    switch (type) {
    case ObjectType::Block_LIGHTCUBE1:
    case ObjectType::Block_LIGHTCUBE2:
    case ObjectType::Block_LIGHTCUBE3:
        return AddLightCube(id, factoryId, type);
    case ObjectType::Charger_Basic:
        return AddCharger(id, factoryId);
    // These types are expected here and are turned away without a log entry, unlike the
    // unsupported ones under default.
    case ObjectType::ProxObstacle:
    case ObjectType::CliffDetection:
    case ObjectType::CollisionObstacle:
        return nullptr;
    default:
        Lum::Warn(kAddSource,
                  Format("Tried to add an object with unsupported ObjectType! id={0} objectType={1}", id, type));
        return nullptr;
    }
}

ActiveObjectPtr ObjectTracker::AddLightCube(int id, std::uint32_t factoryId, ObjectType type) {
    // A cube that is already listed is reused and raises no event. Its factory id is only filled
    // in while it is 0: a cube stored with 0 takes 0x1A2B when that arrives, but one that has
    // 0x1A2B keeps it whatever comes later.
    if (LightCubePtr existing = _facts.lightCubes.value(id)) {
        if (existing->FactoryID() == 0 && factoryId != 0) {
            Lum::Debug(kAddSource, Format("Updating cube {0} factoryID to {1:X}", id, factoryId));
            existing->SetFactoryID(factoryId);
        }
        return existing;
    }
    LogRegistration("LightCube", id, factoryId, type);
    auto cube = std::make_shared<LightCube>(id, factoryId, ObjectFamily::LightCube, type);
    // Listed before the event, so a listener can already look the cube up by its id.
    _facts.lightCubes.insert_or_assign(id, cube);
    _model.OnLightCubeAdded(cube);
    return cube;
}

ActiveObjectPtr ObjectTracker::AddCharger(int id, std::uint32_t factoryId) {
    // There is room for one charger. While it is set, another request gives null, even for the
    // same id, and DeleteActiveObject has to clear it before a new one can be added.
    if (_facts.charger)
        return nullptr;
    LogRegistration("Charger", id, factoryId, ObjectType::Charger_Basic);
    auto charger = std::make_shared<ActiveObject>(id, factoryId, ObjectFamily::Charger, ObjectType::Charger_Basic);
    _facts.charger = charger;
    _model.OnChargerAdded(charger);
    return charger;
}

void ObjectTracker::DeleteActiveObject(int id) {
    constexpr auto kSource = "Robot.DeleteObservedObject";
    if (id < 0)
        return;
    if (_facts.charger && _facts.charger->ID() == id) {
        // The exchange empties the field before the call begins, so listeners no longer find a
        // charger in the facts, yet still receive the old one as the argument.
        _model.OnChargerRemoved(std::exchange(_facts.charger, nullptr));
    } else if (const LightCubePtr cube = _facts.lightCubes.value(id)) {
        _facts.lightCubes.erase(id);
        Lum::Debug(kSource, Format("Deleted ID {0}", id));
        _model.OnLightCubeRemoved(cube);
    } else {
        Lum::Debug(kSource, Format("Tried to delete object with ID {0} but failed.", id));
    }
}

// Builds both tables of visible objects anew from the full ones, so an object that has left the
// view or has been deleted drops out without being looked for. Until this runs, they keep their
// earlier contents.
void ObjectTracker::HandleInFieldOfViewStateChanged() {
    _facts.visibleLightCubes = VisibleOf(_facts.lightCubes);
    _facts.visibleObjects = VisibleOf(_facts.knownObjects);
}

void ObjectTracker::MarkUnseen(std::uint32_t imageTimestamp) {
    // Collects the objects into a list of its own, so a table that changes while they are being
    // marked cannot upset the loop. An id with both an active and a known record is in it twice,
    // once for each instance.
    std::vector<ObjectPtr> objects = ActiveObjects();
    for (const auto& [id, known] : _facts.knownObjects)
        objects.push_back(known);
    for (const ObjectPtr& object : objects) {
        // Only objects older than the image are marked: for one stamped 900, an object last seen
        // at 900 is left alone and one at 870 is not.
        if (object->LastSeenEngineTimestamp() < imageTimestamp)
            object->MarkNotVisibleThisFrame();
    }
}

void ObjectTracker::HandleLocatedObjectStatesUpdate(const ExternalInterface::LocatedObjectStates& states) {
    // Must come before the loop below, which sets the poses that the report contains. If it lists
    // cube 2 but not cube 3, cube 2 gets its new pose and cube 3 stays unknown.
    for (const ObjectPtr& object : ActiveObjects())
        object->MarkPoseUnknown();
    for (const ExternalInterface::LocatedObjectState& state : states.objects()) {
        const int id = int(state.objectID());
        FindOrAddKnownObject(id, state.objectFamily(), state.objectType())->UpdateAvailable(state);
        if (const ActiveObjectPtr active = _model.GetActiveObjectById(id))
            active->UpdateAvailable(state);
    }
}

// Never null. The family and type count only when the record is created; a later report with other
// values does not change them. Known objects are created with factory id 0.
ObjectPtr ObjectTracker::FindOrAddKnownObject(int id, ObjectFamily family, ObjectType type) {
    if (!_facts.knownObjects.contains(id))
        _facts.knownObjects.insert_or_assign(id, std::make_shared<ObservableObject>(id, 0, family, type));
    return _facts.knownObjects.at(id);
}

std::vector<ObjectPtr> ObjectTracker::ActiveObjects() const {
    std::vector<ObjectPtr> objects;
    if (_facts.charger)
        objects.push_back(_facts.charger);
    for (const auto& [id, cube] : _facts.lightCubes)
        objects.push_back(cube);
    return objects;
}

void ObjectTracker::HandleSeeObservedObject(const ExternalInterface::RobotObservedObject& message) {
    constexpr auto kSource = "Robot.HandleSeeObservedObject";
    // Stands before the test for the mat, so reports about it are tracked as well.
    LumTracker::Instance().TrackObjectObserved(message);
    if (message.objectFamily() == ObjectFamily::Mat) {
        Lum::Warn(kSource, "HandleSeeObservedObject received RobotObservedObject message about the Mat!");
        return;
    }
    FindOrAddKnownObject(message.objectID(), message.objectFamily(), message.objectType())->UpdateInfo(message);
    const ActiveObjectPtr active = _model.GetActiveObjectById(message.objectID());
    // The order of the tests matters: without an active object there is no latest timestamp to
    // read. An older report is logged and does not reach the active record; the known one above
    // was updated without this check.
    if (active && IsInOrder(kSource, "RobotObservedObject", message.timestamp(), active->LastSeenEngineTimestamp()))
        active->UpdateInfo(message);
}

// Start and stop are measured against the same timestamp of the last movement message. Once that
// stands at 300, a start stamped 250 is dropped and cannot undo a later stop.
void ObjectTracker::HandleActiveObjectMoved(const ObjectMoved& message) {
    const ActiveObjectPtr object = _model.GetActiveObjectById(int(message.objectID()));
    if (object && IsInOrder("Robot.HandleActiveObjectMoved", "ObjectMoved", message.timestamp(),
                            object->LastMovementMessageEngineTimestamp()))
        object->HandleStartedMoving(message);
}

void ObjectTracker::HandleObservedObjectStoppedMoving(const ObjectStoppedMoving& message) {
    const ActiveObjectPtr object = _model.GetActiveObjectById(int(message.objectID()));
    if (object && IsInOrder("Robot.HandleObservedObjectStoppedMoving", "ObjectStoppedMoving", message.timestamp(),
                            object->LastMovementMessageEngineTimestamp()))
        object->HandleStoppedMoving(message);
}

// Has a timestamp apart from that of movement, so a newer start or stop does not hold an axis
// report back.
void ObjectTracker::HandleObservedObjectUpAxisChanged(const ObjectUpAxisChanged& message) {
    const ActiveObjectPtr object = _model.GetActiveObjectById(int(message.objectID()));
    if (object && IsInOrder("Robot.HandleObservedObjectUpAxisChanged", "ObjectUpAxis", message.timestamp(),
                            object->LastUpAxisChangedMessageEngineTimestamp()))
        object->HandleUpAxisChanged(message);
}

// Taps are passed on without a check of their order. One for an id that has no active object is
// ignored.
void ObjectTracker::HandleActiveObjectTapped(const ObjectTapped& message) {
    if (const ActiveObjectPtr object = _model.GetActiveObjectById(int(message.objectID())))
        object->HandleObjectTapped(message);
}

// The known record is dropped altogether. A cube or charger stays in its table and only loses its
// pose, since its place there depends on the connection and not on being located.
void ObjectTracker::ForgetPose(int id) {
    _facts.knownObjects.erase(id);
    if (const ActiveObjectPtr object = _model.GetActiveObjectById(id))
        object->MarkPoseUnknown();
}

} // namespace Quor::Tumbo
