#pragma once

#include "messages/shared/ObjectEnums.h"
#include "platform/text/EnumNames.h"

#include <memory>

namespace Quor::Tumbo {

/// `Available` means that the object is advertising and not connected.
enum class BlockConnectionState { Connected, ConnectInProgress, DisconnectInProgress, Available, Unavailable };
TUMBO_ENUM_NAMES(BlockConnectionState, Connected, ConnectInProgress, DisconnectInProgress, Available, Unavailable)

enum class BlockConnectionStrength { High, Medium, Low, Disconnected };

/// One cube or charger that the robot's radio knows. `BlockPoolTracker` changes it in place.
class BlockPoolData {
public:
    BlockPoolData(Tumbo::ObjectType objectType, std::uint32_t factoryID, std::int8_t rssi, int objectID,
                  BlockConnectionState connectionState, bool isPersistent)
        : _objectType(objectType), _factoryID(factoryID), _rssi(rssi), _objectID(objectID),
          _connectionState(connectionState), _isPersistent(isPersistent) {}

    Tumbo::ObjectType ObjectType() const { return _objectType; }
    std::uint32_t FactoryID() const { return _factoryID; }
    /// The signal: lower is stronger. 0 until it has been reported.
    std::int8_t RSSI() const { return _rssi; }
    /// Never `Disconnected`, whatever the state.
    Tumbo::BlockConnectionStrength BlockConnectionStrength() const;
    /// -1 while it is not known.
    int ObjectID() const { return _objectID; }
    /// Whether the engine's last report listed it among those that it always connects to.
    bool IsPersistent() const { return _isPersistent; }

    BlockConnectionState ConnectionState() const { return _connectionState; }
    bool IsAvailable() const { return _connectionState == BlockConnectionState::Available; }
    bool IsConnected() const { return _connectionState == BlockConnectionState::Connected; }
    bool IsConnecting() const { return _connectionState == BlockConnectionState::ConnectInProgress; }
    bool IsDisconnecting() const { return _connectionState == BlockConnectionState::DisconnectInProgress; }

    QString ToString() const;

private:
    friend class BlockPoolTracker;

    Tumbo::ObjectType _objectType;
    std::uint32_t _factoryID;
    std::int8_t _rssi;
    int _objectID;
    BlockConnectionState _connectionState;
    bool _isPersistent;
};

using BlockPoolDataPtr = std::shared_ptr<BlockPoolData>;

} // namespace Quor::Tumbo
