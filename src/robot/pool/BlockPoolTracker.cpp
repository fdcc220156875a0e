/*
 * Mirrors the cubes and chargers that the engine reports, and sends it the commands that select,
 * connect or release them. `InitBlockPool` starts the reports, whose handlers mostly reduce them
 * to a partial `Change`; that is merged into a new or existing entry, and events tell listeners
 * what changed. `_blocksByID` finds entries by factory id and `_blocks` is the sortable list; both
 * share the same records, so an update in place shows in both. `CleanUp` ends tracking and empties
 * both.
 */
#include "robot/pool/BlockPoolTracker.h"

#include "messages/commands/CubePoolCommands.h"
#include "messages/reports/CubeReports.h"
#include "messages/shared/Accessories.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/world/LightCube.h"

#include <QDebug>

namespace Quor::Tumbo {

using enum BlockConnectionState;

namespace {

// Only availability reports are filtered by these types.
constexpr std::array kPooledTypes{ObjectType::Block_LIGHTCUBE1, ObjectType::Block_LIGHTCUBE2,
                                  ObjectType::Block_LIGHTCUBE3, ObjectType::Charger_Basic};

/// Whether there was a value, and a new one.
template <class T>
bool Assign(T& field, const std::optional<T>& value) {
    // An empty optional leaves the field alone. `exchange` stores the new value and returns the
    // old one, so 40 over 40 gives false and 45 over 40 gives true.
    return value && std::exchange(field, *value) != *value;
}

} // namespace

void BlockPoolTracker::InitBlockPool() {
    // Set before anything is requested, because `AddOrUpdateBlockData` drops reports while it is
    // false. The handlers are likewise registered before the request whose answer they take.
    _isTracking = true;
    _link.AddCallback<ExternalInterface::BlockPoolDataMessage>({this, &BlockPoolTracker::HandleBlockPoolData});
    _link.AddCallback<ObjectConnectionState>({this, &BlockPoolTracker::HandleConnectionState});
    _link.AddCallback<ObjectAvailable>({this, &BlockPoolTracker::HandleObjectAvailable});
    _link.AddCallback<ExternalInterface::ObjectUnavailable>({this, &BlockPoolTracker::HandleObjectUnavailable});
    _link.AddCallback<ObjectPowerLevel>({this, &BlockPoolTracker::HandlePowerLevel});
    _link.Send(ExternalInterface::GetBlockPoolMessage{});
}

void BlockPoolTracker::CleanUp() {
    // Cleared first, so that a report still being worked through can't add entries again after the
    // pool is emptied.
    _isTracking = false;
    _link.RemoveCallbacks(this);
    SendAvailableObjects(false);
    _blocksByID.clear();
    _blocks.clear();
}

void BlockPoolTracker::ForEachObjectOfType(ObjectType type,
                                           const std::function<void(const BlockPoolDataPtr&)>& action) const {
    // Walks a copy, so `action` may change the pool, and the copied pointers keep the entries
    // alive meanwhile.
    for (const auto& [factoryID, data] : OrderedMap(_blocksByID)) {
        if (data->ObjectType() == type)
            action(data);
    }
}

void BlockPoolTracker::SortBlockStatesByRSSI() {
    // The factory id breaks ties, which keeps the order the same from one sort to the next: (40,
    // 7), (40, 9), (55, 1).
    std::ranges::sort(_blocks, {},
                      [](const BlockPoolDataPtr& data) { return std::pair(data->RSSI(), data->FactoryID()); });
}

std::vector<std::uint32_t>& BlockPoolTracker::SortBlockStatesByRSSI(std::vector<std::uint32_t>& factoryIds) const {
    std::ranges::sort(factoryIds, {}, [this](std::uint32_t factoryID) {
        const BlockPoolDataPtr data = GetObject(factoryID);
        // An id without an entry sorts before every known one, since no `int8_t` signal is as low
        // as the smallest int.
        return std::pair(data ? int(data->RSSI()) : std::numeric_limits<int>::min(), factoryID);
    });
    return factoryIds;
}

void BlockPoolTracker::LogBlockData() const {
    QString text = "BlockPoolTracker:\n";
    for (const BlockPoolDataPtr& data : _blocks)
        text += data->ToString() + '\n';
    qDebug().noquote() << text;
}

void BlockPoolTracker::EnableAutoBlockPool(bool enable, float discoveryTimeSeconds) {
    // Listeners hear of the setting before the engine is told, and also when the value is the same
    // as before.
    SetAutoBlockPoolEnabled(enable);
    _link.Send(ExternalInterface::BlockPoolEnabledMessage{discoveryTimeSeconds, enable});
}

void BlockPoolTracker::SetAutoBlockPoolEnabled(bool enable) {
    _autoBlockPoolEnabled = enable;
    OnAutoBlockPoolEnabledChanged(enable);
}

void BlockPoolTracker::ResetBlockPool() {
    // `UpdateBlockData` raises events whose handlers may sort or empty `_blocks`, so the loop runs
    // over a copy.
    for (const BlockPoolDataPtr& data : std::vector(_blocks)) {
        if (data->IsConnected())
            UpdateBlockData(data, {.state = DisconnectInProgress, .isPersistent = false});
    }
    _link.Send(ExternalInterface::BlockPoolResetMessage{});
}

void BlockPoolTracker::ConnectToSpecificCube(std::uint32_t factoryId) {
    const BlockPoolDataPtr data = GetObject(factoryId);
    const RobotPtr robot = CurrentRobot();
    if (!data || !robot)
        return;
    // The choice is saved on the robot before the engine is asked to connect. The entry's own
    // state stays as it is until a report changes it.
    robot->SaveCubeIDDataToRobot(data->ObjectType(), factoryId);
    _link.Send(ExternalInterface::ConnectToSpecificCube{factoryId, data->ObjectType()});
}

void BlockPoolTracker::DisconnectFromSpecificCube(std::uint32_t factoryId) {
    const BlockPoolDataPtr data = GetObject(factoryId);
    const RobotPtr robot = CurrentRobot();
    // Nothing is sent unless the robot itself finds a cube with this factory id.
    if (data && robot && robot->GetLightCubeWithFactoryID(factoryId))
        _link.Send(ExternalInterface::DisconnectFromSpecificCube{factoryId, data->ObjectType()});
}

void BlockPoolTracker::SendAvailableObjects(bool enable) {
    _link.Send(ExternalInterface::SendAvailableObjects{enable});
}

BlockPoolDataPtr BlockPoolTracker::SetObjectInPool(std::uint32_t factoryID, bool toConnect) {
    BlockPoolDataPtr data = GetObject(factoryID);
    if (data) {
        // Marks the state before the engine has answered; `HandleConnectionState` later replaces
        // it with the outcome. An unknown id sends nothing and returns null.
        UpdateBlockData(data, {.state = toConnect ? ConnectInProgress : DisconnectInProgress});
        SendBlockSelectedMessage(factoryID, data->ObjectType(), toConnect);
    }
    return data;
}

void BlockPoolTracker::SendBlockSelectedMessage(std::uint32_t factoryID, ObjectType type, bool isConnected) {
    _link.Send(ExternalInterface::BlockSelectedMessage{factoryID, type, isConnected});
}

void BlockPoolTracker::HandleBlockPoolData(const ExternalInterface::BlockPoolDataMessage& message) {
    // Cleared directly, without events. A listed entry then goes from false to true, which counts
    // as a change and raises `OnBlockDataUpdated` even if nothing else is new.
    for (const BlockPoolDataPtr& data : _blocks)
        data->_isPersistent = false;
    for (const auto& listed : message.blockData())
        AddOrUpdateBlockData(listed.factoryID(), listed.objectType(), {.objectID = -1, .isPersistent = true});
}

void BlockPoolTracker::HandleConnectionState(const ObjectConnectionState& message) {
    // A lost connection leaves the entry `Unavailable`; it becomes `Available` only when an
    // availability report arrives.
    AddOrUpdateBlockData(message.factoryID(), message.object_type(),
                         {.objectID = int(message.objectID()), .state = message.connected() ? Connected : Unavailable});
}

void BlockPoolTracker::HandleObjectAvailable(const ObjectAvailable& message) {
    if (std::ranges::find(kPooledTypes, message.objectType()) != kPooledTypes.end())
        AddOrUpdateBlockData(message.factory_id(), message.objectType(), {.rssi = message.rssi(), .state = Available});
}

void BlockPoolTracker::HandleObjectUnavailable(const ExternalInterface::ObjectUnavailable& message) {
    // Unlike the other pool reports, this one never creates an entry. The event below is raised
    // even if the state was already `Unavailable`.
    if (const BlockPoolDataPtr data = GetObject(message.factory_id())) {
        UpdateBlockData(data, {.state = Unavailable});
        OnBlockDataUnavailable(data);
    }
}

void BlockPoolTracker::HandlePowerLevel(const ObjectPowerLevel& message) {
    Lum::Event(this, Format("BlockPoolTracker, factoryID = {0} , batteryLevel = {1}", message.objectID(),
                            message.batteryLevel()));
}

// Any handler may remove the robot, even in the middle of a report, and the pool must then stay empty.
void BlockPoolTracker::AddOrUpdateBlockData(std::uint32_t factoryID, ObjectType type, const Change& change) {
    if (!_isTracking)
        return;
    // A known entry keeps its object type; `type` serves only to create a new one.
    if (const BlockPoolDataPtr known = GetObject(factoryID)) {
        UpdateBlockData(known, change);
        return;
    }

    const auto data =
        std::make_shared<BlockPoolData>(type, factoryID, change.rssi.value_or(0), change.objectID.value_or(-1),
                                        change.state.value_or(Unavailable), change.isPersistent.value_or(false));
    // Entered before the event, so that handlers which count the available objects by type find
    // it. It joins `_blocks` only afterwards.
    _blocksByID[factoryID] = data;
    if (data->IsAvailable())
        OnNumberAvailableObjectsChanged(type);
    // A handler may have emptied the pool, or emptied and refilled it. Comparing the record, not
    // just the id, catches both, and adding this one would leave the list and the map out of step.
    if (GetObject(factoryID) != data)
        return;
    _blocks.push_back(data);
    OnBlockDataUpdated(data, true);
    OnBlockDataConnectionChanged(data);
}

void BlockPoolTracker::UpdateBlockData(const BlockPoolDataPtr& data, const Change& change) {
    // `|=` evaluates its right side even when `hasChanged` is already true; `||` would skip the
    // remaining assignments.
    bool hasChanged = Assign(data->_rssi, change.rssi);
    hasChanged |= Assign(data->_objectID, change.objectID);

    // Must be read before the state is overwritten. Going from `Available` to `ConnectInProgress`
    // changes the number available; going on to `Connected` does not.
    const bool wasAvailable = data->IsAvailable();
    if (Assign(data->_connectionState, change.state)) {
        hasChanged = true;
        if (wasAvailable || data->IsAvailable())
            OnNumberAvailableObjectsChanged(data->ObjectType());
        OnBlockDataConnectionChanged(data);
    }

    hasChanged |= Assign(data->_isPersistent, change.isPersistent);
    // Raised last and once per call, when all the fields are set. Handlers of the connection event
    // above still see the old `_isPersistent`.
    if (hasChanged)
        OnBlockDataUpdated(data, false);
}

} // namespace Quor::Tumbo
