#pragma once

#include <QUdpSocket>

#include <optional>
#include <vector>

namespace Quor::Tumbo {

class AdvertisementRegistrationMsg;

/// Tells a known address, four times a second at most, where a UDP channel listens.
class UdpAdvertiser {
public:
    static constexpr double kAdvertiseTick = 0.25;

    void Start(const QHostAddress& address, quint16 port, const AdvertisementRegistrationMsg& advertisement);
    void Stop();
    /// Sends the advertisement if one is due at this real time. Throws std::runtime_error when it cannot be sent.
    void SendIfDue(double now);

    /// Where the advertisements go; null while stopped.
    const QHostAddress& Address() const { return _address; }

private:
    QUdpSocket _socket;
    QHostAddress _address;
    quint16 _port = 0;
    std::vector<std::uint8_t> _datagram;
    std::optional<double> _lastAdvertiseTime;
};

} // namespace Quor::Tumbo
