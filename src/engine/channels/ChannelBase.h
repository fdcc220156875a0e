#pragma once

#include "engine/channels/DisconnectionReason.h"
#include "platform/core/Event.h"
#include "platform/core/Guard.h"

namespace Quor::Tumbo {

/// The shape of every message channel. `TIn` and `TOut` are message wrappers.
template <class TIn, class TOut>
class ChannelBase {
public:
    virtual ~ChannelBase() = default;

    /// Whether the channel is looking for a remote peer or has one. An in-process channel never is.
    bool IsActive() const { return _isActive; }
    bool IsConnected() const { return _isConnected; }

    virtual bool HasPendingOperations() const = 0;
    virtual void Connect(int deviceID, int localPort, const QString& advertisingIP, int advertisingPort) = 0;
    virtual void Connect(int deviceID, int localPort) = 0;
    virtual void Disconnect() = 0;
    virtual void Send(const TOut& message) = 0;
    /// Once a frame.
    virtual void Update() = 0;
    virtual void FlushQueuedMessages() = 0;

    Event<const QString&> ConnectedToClient;
    Event<DisconnectionReason> DisconnectedFromClient;
    /// The message is good for the length of the call.
    Event<const TIn&> MessageReceived;

protected:
    /// A failing handler costs its own message, never those behind it.
    void RaiseMessageReceived(const TIn& message) {
        Guard([&] { MessageReceived(message); });
    }

    bool _isActive = false;
    bool _isConnected = false;
};

} // namespace Quor::Tumbo
