/*
 * Packs the advertisement once in Start and repeats that datagram from SendIfDue until Stop clears
 * the address, which doubles as the sign that advertising is on.
 */
#include "engine/net/UdpAdvertiser.h"

#include "messages/shared/Advertisement.h"
#include "messages/streams/MessageGameToEngine.h"

namespace Quor::Tumbo {

void UdpAdvertiser::Start(const QHostAddress& address, quint16 port,
                          const AdvertisementRegistrationMsg& advertisement) {
    _address = address;
    _port = port;
    _datagram = Plix::Packed(ExternalInterface::MessageGameToEngine(advertisement));
}

void UdpAdvertiser::Stop() {
    _address.clear();
    _socket.close();
}

void UdpAdvertiser::SendIfDue(double now) {
    if (_address.isNull() || (_lastAdvertiseTime && now < *_lastAdvertiseTime + kAdvertiseTick))
        return;
    // Set before the send, so a full socket costs one turn and the next try comes a tick later:
    // after 10.0, at 10.25. Stop and Start leave this time as it is.
    _lastAdvertiseTime = now;
    const auto* bytes = reinterpret_cast<const char*>(_datagram.data());
    if (_socket.writeDatagram(bytes, std::ssize(_datagram), _address, _port) < 0 &&
        _socket.error() != QAbstractSocket::TemporaryError)
        throw std::runtime_error(_socket.errorString().toStdString());
}

} // namespace Quor::Tumbo
