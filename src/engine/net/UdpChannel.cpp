/*
 * Runs one UDP conversation as a state machine. Connect binds the socket and may start the
 * advertiser, the first acceptable datagram fixes the peer, and a failure or Disconnect goes
 * through Destroy. When the network changes something, _state moves at once, while _isConnected
 * and _isActive follow in InternalUpdate, which raises the events in a fixed order: connected,
 * messages, disconnected. Steps that may fail run inside Attempt, which turns an exception into a
 * disconnection. Parsed messages and unsent datagrams wait in two queues, and Destroy empties
 * both.
 */
#include "engine/net/UdpChannel.h"

#include "engine/net/LocalNetwork.h"
#include "messages/commands/ConnectionCommands.h"
#include "messages/shared/Advertisement.h"
#include "messages/streams/MessageViz.h"
#include "platform/core/Time.h"

namespace Quor::Tumbo {
namespace {

QString EndPointText(const QHostAddress& address, quint16 port) {
    return QString("%1:%2").arg(address.toString()).arg(port);
}

// Called inside steps given to Attempt, so a port such as 70000 is logged and ends the attempt to
// connect; the exception does not reach the caller of Connect.
quint16 CheckedPort(int port) {
    if (!std::in_range<quint16>(port))
        throw std::out_of_range("There is no port " + std::to_string(port) + '.');
    return static_cast<quint16>(port);
}

} // namespace

template <class TIn, class TOut>
UdpChannel<TIn, TOut>::UdpChannel(QString className) : _className(std::move(className)) {
    _receiveBuffer.reserve(kMaxBufferSize);
    _sendBuffer.reserve(kMaxBufferSize);
    // Datagrams are thus read between updates too, whenever the event loop runs, and their
    // messages wait in the queue.
    QObject::connect(&_socket, &QUdpSocket::readyRead, &_socket, [this] { ReceiveWaiting(); });
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::Connect(int deviceID, int localPort, const QString& advertisingIP, int advertisingPort) {
    const QHostAddress address(advertisingIP);
    if (address.isNull())
        throw std::invalid_argument("Could not parse ip address. (advertisingIP)");
    ConnectInternal(deviceID, localPort, address, advertisingPort);
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::Connect(int deviceID, int localPort) {
    ConnectInternal(deviceID, localPort, {}, 0);
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::ConnectInternal(int deviceID, int localPort, const QHostAddress& advertisingAddress,
                                            int advertisingPort) {
    if (!std::in_range<std::uint8_t>(deviceID))
        throw std::invalid_argument("Device id must be 0 to 255. (deviceID)");
    if (this->_isActive)
        throw std::logic_error("UdpChannel is already active. Disconnect first.");

    const auto id = static_cast<std::uint8_t>(deviceID);
    // No Attempt surrounds this call, so its exception reaches the caller; nothing has been bound
    // yet.
    const QString localAddress = GetLocalIPv4().toString();
    // _isActive is still false here and in the advertising step, so a failure raises no event and
    // Connect may be called again.
    if (!Attempt(DisconnectionReason::FailedToListen, [&] { Listen(id, CheckedPort(localPort)); }))
        return;

    const auto advertise = [&] {
        Lum::Debug("Quor.Tumbo." + _className + ".AdvertisingIP", localAddress);
        // LocalPort is read after the bind, so a request for port 0 advertises the port that the
        // system chose.
        _advertiser.Start(advertisingAddress, CheckedPort(advertisingPort),
                          {LocalPort(), LocalPort(), id, true, true, localAddress.toStdString()});
        // Before the first Update there is no time to go by, and the first advertisement waits for
        // it.
        if (_lastUpdateTime)
            _advertiser.SendIfDue(*_lastUpdateTime);
    };
    if (!advertisingAddress.isNull() && !Attempt(DisconnectionReason::FailedToAdvertise, advertise))
        return;

    _state = ConnectionState::Advertising;
    this->_isActive = true;
    Lum::Debug(_className, "UdpConnection: Listening on " + EndPointText(_socket.localAddress(), LocalPort()) + '.');
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::Listen(std::uint8_t deviceID, quint16 localPort) {
    BeforeConnect(deviceID);
    if (!_socket.bind(QHostAddress::AnyIPv4, localPort))
        throw std::runtime_error(_socket.errorString().toStdString());
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::Disconnect() {
    // A channel that has already failed is left to InternalUpdate, which still raises its
    // disconnected event.
    if (!this->_isActive || _state == ConnectionState::Disconnected)
        return;
    Destroy(DisconnectionReason::ConnectionLost);
    this->_isActive = false;
    this->_isConnected = false;
    Lum::Debug(_className, "UdpConnection: Disconnected manually.");
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::Update() {
    if (!this->_isActive)
        return;
    _lastUpdateTime = Time::RealTime();
    // Reading comes first, so a peer found in this turn stops the advertising. InternalUpdate
    // comes last, to report what the other steps changed.
    ReceiveWaiting();
    if (_state == ConnectionState::Advertising)
        Attempt(DisconnectionReason::FailedToAdvertise, [this] { _advertiser.SendIfDue(*_lastUpdateTime); });
    Attempt(DisconnectionReason::ConnectionLost, [this] { SendWaiting(); });
    InternalUpdate();
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::InternalUpdate() {
    // If the peer was found and lost again before this point, the state is already Disconnected
    // and no connected event is raised.
    if (_state == ConnectionState::Connected && !this->_isConnected) {
        this->_isConnected = true;
        const QString peer = EndPointText(_peerAddress, _peerPort);
        Lum::Debug(_className, "UdpConnection: Connected to " + peer + '.');
        Guard([&] { this->ConnectedToClient(peer); });
    }

    // One at a time, because a handler may empty the queue.
    while (!_receivedMessages.empty()) {
        // Moved out first, since a reference into the queue would dangle once a handler calls
        // Disconnect or DumpReceiveBuffer.
        const TIn message = std::move(_receivedMessages.front());
        _receivedMessages.pop_front();
        this->RaiseMessageReceived(message);
    }
    // The byte limit thus applies to what arrives between two updates.
    _bytesReceived = 0;

    if (_state != ConnectionState::Disconnected)
        return;
    this->_isConnected = false;
    // The flag is cleared before the event, so it is raised once and a handler may call Connect
    // again. After Disconnect the flag is already false and nothing is raised.
    if (std::exchange(this->_isActive, false)) {
        Lum::Warn(_className, "UdpConnection: Disconnected. Reason is " + EnumName(_disconnectionReason) + '.');
        Guard([this] { this->DisconnectedFromClient(_disconnectionReason); });
    }
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::Send(const TOut& message) {
    if (!message.IsValid())
        throw std::invalid_argument("Message id is not valid. (message)");
    // _isConnected turns true in InternalUpdate, so a known peer is not enough: sending has to
    // wait for the connected event.
    if (!this->_isConnected)
        throw std::logic_error("Can only send when connected.");
    if (_state != ConnectionState::Connected) {
        Lum::Warn(_className,
                  "Ignoring message of type " + message.GetTag() + " because the connection is about to disconnect.");
        return;
    }
    SendInternal(message);
    // When this send has ended the connection, the event is raised now and not at the next Update.
    if (_state == ConnectionState::Disconnected)
        InternalUpdate();
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::SendInternal(const TOut& message) {
    const auto pack = [&] {
        // The whole buffer goes out as the datagram, so it must have exactly the message's size.
        _sendBuffer.resize(message.Size());
        Plix::Writer writer(_sendBuffer);
        message.Pack(writer);
    };
    if (!Attempt(DisconnectionReason::AttemptedToSendInvalidData, pack))
        return;

    Attempt(DisconnectionReason::ConnectionLost, [this] {
        // Older datagrams go first, and the new one queues behind any that still wait; otherwise
        // it would overtake them. The queue takes a copy, because the next message reuses the
        // buffer.
        SendWaiting();
        if (!_waitingSends.empty() || !TrySendToPeer(_sendBuffer))
            _waitingSends.push_back(_sendBuffer);
    });
    // With the limit at 640, 641 datagrams may wait and the 642nd ends the connection. After a
    // failed send Destroy has emptied the queue, so this test does not end it twice.
    if (_waitingSends.size() > 1 + kMaxQueuedSends) {
        Lum::Error(
            _className,
            QString("Disconnecting. Too many messages queued to send. (%1 messages allowed.)").arg(kMaxQueuedSends));
        Destroy(DisconnectionReason::ConnectionThrottled);
    }
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::SendWaiting() {
    while (!_waitingSends.empty() && TrySendToPeer(_waitingSends.front()))
        _waitingSends.pop_front();
}

template <class TIn, class TOut>
bool UdpChannel<TIn, TOut>::TrySendToPeer(std::span<const std::uint8_t> datagram) {
    const auto* bytes = reinterpret_cast<const char*>(datagram.data());
    if (_socket.writeDatagram(bytes, std::ssize(datagram), _peerAddress, _peerPort) >= 0)
        return true;
    // A full socket is no failure: the datagram stays with the caller, to be tried again.
    if (_socket.error() == QAbstractSocket::TemporaryError)
        return false;
    throw std::runtime_error(_socket.errorString().toStdString());
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::ReceiveWaiting() {
    Attempt(DisconnectionReason::ConnectionLost, [this] {
        // A datagram may end the connection and close the socket, so the state is tested before
        // each read.
        while (_state != ConnectionState::Disconnected && _socket.hasPendingDatagrams()) {
            QHostAddress sender;
            quint16 senderPort = 0;
            // The size is -1 when none can be told, which resize would take for a huge number. An
            // empty datagram must still be read to leave the socket's queue.
            _receiveBuffer.resize(std::max<qint64>(_socket.pendingDatagramSize(), 0));
            auto* bytes = reinterpret_cast<char*>(_receiveBuffer.data());
            if (_socket.readDatagram(bytes, std::ssize(_receiveBuffer), &sender, &senderPort) < 0)
                throw std::runtime_error(_socket.errorString().toStdString());
            HandleDatagram(sender, senderPort);
        }
    });
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::HandleDatagram(const QHostAddress& sender, quint16 senderPort) {
    // The datagram that makes the connection is not parsed: its sender becomes the peer and its
    // content is dropped. While advertising to an address, the sender's host must match it, but
    // its port may be any.
    if (_state == ConnectionState::Connected) {
        if (sender == _peerAddress && senderPort == _peerPort)
            QueueReceivedMessage();
    } else if (_advertiser.Address().isNull() || sender == _advertiser.Address()) {
        _state = ConnectionState::Connected;
        _peerAddress = sender;
        _peerPort = senderPort;
    }
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::QueueReceivedMessage() {
    const size_t size = _receiveBuffer.size();
    TIn message;
    QString failure;
    try {
        Plix::Reader reader(_receiveBuffer);
        message.Unpack(reader);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // This also refuses a message that parses but leaves bytes over, such as a 10-byte message in
    // a 12-byte datagram.
    if (std::cmp_not_equal(message.Size(), size))
        failure = QString("Could not parse message %1: message size %2 not equal to buffer size %3")
                      .arg(message.GetTag())
                      .arg(message.Size())
                      .arg(size);

    if (!failure.isEmpty()) {
        Lum::Error(_className, failure);
        Destroy(DisconnectionReason::ReceivedInvalidData);
    } else if (_bytesReceived + size >= kMaxBytesPerUpdate) {
        // Reaching the limit is already too much: after 1,048,000 bytes a datagram of 575 is
        // taken, but one of 576 makes 1,048,576 and ends the connection.
        Lum::Error("UdpChannel.TooManyBytesTooQuickly",
                   QString("Too many bytes received too quickly. (%1 bytes allowed.)").arg(kMaxBytesPerUpdate));
        Destroy(DisconnectionReason::ConnectionThrottled);
    } else {
        _receivedMessages.push_back(std::move(message));
        _bytesReceived += size;
    }
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::DumpReceiveBuffer() {
    _receivedMessages.clear();
    _bytesReceived = 0;
}

template <class TIn, class TOut>
void UdpChannel<TIn, TOut>::Destroy(DisconnectionReason reason) {
    // The old state tells whether there is a peer to say goodbye to. The goodbye must precede the
    // close, while the socket can still send.
    const bool wasConnected = std::exchange(_state, ConnectionState::Disconnected) == ConnectionState::Connected;
    _disconnectionReason = reason;
    _waitingSends.clear();
    DumpReceiveBuffer();
    if (wasConnected)
        SendDisconnect();
    _socket.close();
    _advertiser.Stop();
}

template <class TIn, class TOut>
template <class Step>
bool UdpChannel<TIn, TOut>::Attempt(DisconnectionReason reasonOfFailure, const Step& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Lum::Error(_className, error);
        Destroy(reasonOfFailure);
        return false;
    }
}

// The template's members are defined in this file, so a further pair of wrappers needs its own
// line here or it will not link.
template class UdpChannel<RobotMessageIn, RobotMessageOut>;
template class UdpChannel<MessageVizWrapper, MessageVizWrapper>;

void RobotUdpChannel::SendDisconnect() {
    const ExternalInterface::DisconnectFromUiDevice goodbye{UiConnectionType::UI, _deviceID};
    // Destroy calls this before it closes the socket, possibly from within Attempt's catch, so an
    // escaping exception would skip the close. A goodbye that finds the socket full is not
    // repeated.
    try {
        TrySendToPeer(Plix::Packed(ExternalInterface::MessageGameToEngine(goodbye)));
    } catch (const std::exception& error) {
        Lum::Error(_className, error.what());
    }
}

} // namespace Quor::Tumbo
