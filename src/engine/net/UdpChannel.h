#pragma once

#include "engine/channels/ChannelBase.h"
#include "engine/channels/MessageWrappers.h"
#include "engine/net/UdpAdvertiser.h"

#include <deque>

namespace Quor::Tumbo {

/// Carries messages to an engine elsewhere on the network, one union to a datagram. It listens on a port, advertises
/// itself if it was given an address, and takes the sender of the first datagram as its peer.
///
/// The socket never blocks, and everything runs on the main thread. Datagrams are read as they come, but events are
/// raised only from `Update` and from a `Send` that fails. It exists for the robot's and the visualization's wrappers.
template <class TIn, class TOut>
class UdpChannel : public ChannelBase<TIn, TOut> {
public:
    static constexpr size_t kMaxBufferSize = 8192;
    /// The datagrams that may wait behind the one that the socket has not yet taken.
    static constexpr size_t kMaxQueuedSends = 640;
    static constexpr size_t kMaxBytesPerUpdate = 1024 * 1024;

    explicit UdpChannel(QString className = "UdpChannel");

    /// Both throw std::invalid_argument for a bad argument and std::logic_error while the channel is active. Only a
    /// host at `advertisingIP` can become the peer. When the port cannot be had, the channel stays inactive.
    void Connect(int deviceID, int localPort, const QString& advertisingIP, int advertisingPort) override;
    void Connect(int deviceID, int localPort) override;
    /// Raises no event.
    void Disconnect() override;
    /// Throws std::invalid_argument for an empty message and std::logic_error while not connected.
    void Send(const TOut& message) override;
    void Update() override;
    /// Sends start as soon as they are made, so there is nothing to flush.
    void FlushQueuedMessages() override {}
    bool HasPendingOperations() const override { return _state != ConnectionState::Disconnected; }

    /// Drops the messages that have been received and not yet raised.
    void DumpReceiveBuffer();
    /// The port listened on: the system's choice when 0 was asked for.
    quint16 LocalPort() const { return _socket.localPort(); }

protected:
    virtual void BeforeConnect(std::uint8_t /*deviceID*/) {}
    /// A last word to the peer, just before the socket closes.
    virtual void SendDisconnect() {}

    /// False when the socket has no room just now. Throws std::runtime_error when the send fails.
    virtual bool TrySendToPeer(std::span<const std::uint8_t> datagram);

    const QString _className;

private:
    enum class ConnectionState { Disconnected, Advertising, Connected };

    void ConnectInternal(int deviceID, int localPort, const QHostAddress& advertisingAddress, int advertisingPort);
    void Listen(std::uint8_t deviceID, quint16 localPort);
    void InternalUpdate();
    void SendInternal(const TOut& message);
    void SendWaiting();
    void ReceiveWaiting();
    void HandleDatagram(const QHostAddress& sender, quint16 senderPort);
    void QueueReceivedMessage();
    void Destroy(DisconnectionReason reason);

    /// Runs the step; when it throws, logs that, ends the connection for this reason and returns false.
    template <class Step>
    bool Attempt(DisconnectionReason reasonOfFailure, const Step& step);

    ConnectionState _state = ConnectionState::Disconnected;
    DisconnectionReason _disconnectionReason = DisconnectionReason::ConnectionLost;
    QHostAddress _peerAddress;
    quint16 _peerPort = 0;
    std::optional<double> _lastUpdateTime;
    size_t _bytesReceived = 0;
    std::vector<std::uint8_t> _receiveBuffer;
    std::vector<std::uint8_t> _sendBuffer;
    std::deque<std::vector<std::uint8_t>> _waitingSends;
    std::deque<TIn> _receivedMessages;
    UdpAdvertiser _advertiser;
    QUdpSocket _socket;
};

/// The engine's messages over UDP. It says goodbye with `DisconnectFromUiDevice`.
class RobotUdpChannel : public UdpChannel<RobotMessageIn, RobotMessageOut> {
public:
    RobotUdpChannel() : UdpChannel("RobotUdpChannel") {}

protected:
    void BeforeConnect(std::uint8_t deviceID) override { _deviceID = deviceID; }
    void SendDisconnect() override;

private:
    std::uint8_t _deviceID = 0;
};

} // namespace Quor::Tumbo
