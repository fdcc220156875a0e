#pragma once

#include "platform/core/Event.h"
#include "platform/json/OrderedMap.h"
#include "robot/pool/BlockPoolData.h"

#include <optional>

namespace Quor::Tumbo {

class EngineLink;
class ObjectAvailable;
class ObjectConnectionState;
class ObjectPowerLevel;

namespace ExternalInterface {
class BlockPoolDataMessage;
class ObjectUnavailable;
} // namespace ExternalInterface

/// Mirrors the engine's pool of the cubes and chargers that the robot's radio hears or is connected to, and sends the
/// app's requests to that pool. The link owns it, and must outlive it.
class BlockPoolTracker : public QObject {
    Q_OBJECT

public:
    explicit BlockPoolTracker(EngineLink& link) : _link(link) {}

    /// When a robot has been added: listens to the engine and asks for its pool.
    void InitBlockPool();
    /// When the robot has been removed: stops listening and drops every entry, without events.
    void CleanUp();

    // The entries

    /// In the order of their arrival, until they are sorted.
    const std::vector<BlockPoolDataPtr>& Blocks() const { return _blocks; }
    /// Null when there is none.
    BlockPoolDataPtr GetObject(std::uint32_t factoryID) const { return _blocksByID.value(factoryID); }
    /// In the order of their arrival.
    void ForEachObjectOfType(ObjectType type, const std::function<void(const BlockPoolDataPtr&)>& action) const;
    /// Strongest first, then by factory id.
    void SortBlockStatesByRSSI();
    /// The same order, after the ids that have no entry.
    std::vector<std::uint32_t>& SortBlockStatesByRSSI(std::vector<std::uint32_t>& factoryIds) const;
    void LogBlockData() const;

    // Requests. One for a factory id without an entry does nothing.

    /// Lets the engine connect by itself to the objects that it finds, or stops that.
    void EnableAutoBlockPool(bool enable, float discoveryTimeSeconds = 0);
    bool AutoBlockPoolEnabled() const { return _autoBlockPoolEnabled; }
    /// Only notes the value: the engine is not told.
    void SetAutoBlockPoolEnabled(bool enable);
    /// Disconnects and forgets everything, and has the engine look again.
    void ResetBlockPool();
    /// Also stores the choice on the robot.
    void ConnectToSpecificCube(std::uint32_t factoryId);
    /// Only for a cube that the robot is connected to.
    void DisconnectFromSpecificCube(std::uint32_t factoryId);
    /// Starts or stops the engine's reports of the objects that are advertising.
    void SendAvailableObjects(bool enable);
    BlockPoolDataPtr SetObjectInPool(std::uint32_t factoryID, bool toConnect);
    /// Only the message of `SetObjectInPool`: no entry changes.
    void SendBlockSelectedMessage(std::uint32_t factoryID, ObjectType type, bool isConnected);

    /// With whether the entry is new. A report that repeats what is stored raises nothing.
    Event<const BlockPoolDataPtr&, bool> OnBlockDataUpdated;
    /// Also for a new entry.
    Event<const BlockPoolDataPtr&> OnBlockDataConnectionChanged;
    Event<const BlockPoolDataPtr&> OnBlockDataUnavailable;
    /// An entry of this type has become available, or has ceased to be.
    Event<ObjectType> OnNumberAvailableObjectsChanged;
    /// Whenever the value is set, changed or not.
    Event<bool> OnAutoBlockPoolEnabledChanged;

private:
    /// The fields of an entry that a report or a request speaks of.
    struct Change {
        std::optional<std::int8_t> rssi = {};
        std::optional<int> objectID = {};
        std::optional<BlockConnectionState> state = {};
        std::optional<bool> isPersistent = {};
    };

    void HandleBlockPoolData(const ExternalInterface::BlockPoolDataMessage& message);
    void HandleConnectionState(const ObjectConnectionState& message);
    void HandleObjectAvailable(const ObjectAvailable& message);
    void HandleObjectUnavailable(const ExternalInterface::ObjectUnavailable& message);
    void HandlePowerLevel(const ObjectPowerLevel& message);

    void AddOrUpdateBlockData(std::uint32_t factoryID, ObjectType type, const Change& change);
    void UpdateBlockData(const BlockPoolDataPtr& data, const Change& change);

    EngineLink& _link;
    OrderedMap<std::uint32_t, BlockPoolDataPtr> _blocksByID;
    std::vector<BlockPoolDataPtr> _blocks;
    bool _isTracking = false;
    bool _autoBlockPoolEnabled = false;
};

} // namespace Quor::Tumbo
