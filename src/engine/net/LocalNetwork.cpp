/*
 * Asks Android's Wi-Fi service for the phone's own address, and ranks network interfaces by
 * comparing tuples of their traits.
 */
#include "engine/net/LocalNetwork.h"

#include "platform/core/Lum.h"
#include "platform/phone/Phone.h"

#include <QtEndian>

namespace Quor::Tumbo {
namespace {

/// False sorts first, so each flag states a drawback.
auto Rank(const InterfaceFacts& facts) {
    const bool isUnknown = facts.status == OperationalStatus::Unknown;
    const bool isLoopback = facts.type == QNetworkInterface::Loopback;
    // Tuples compare from the left, so a later entry counts only when the earlier ones tie. A
    // loopback and an interface of unknown type tie on the second entry; the third puts the
    // loopback behind.
    return std::tuple(facts.status != OperationalStatus::Up && !isUnknown,
                      isLoopback || facts.type == QNetworkInterface::Unknown, isLoopback, !isUnknown, facts.status,
                      facts.type);
}

} // namespace

QHostAddress GetLocalIPv4() {
    Phone& phone = Phone::Instance();
    const auto service = phone.JavaClass("android.content.Context").Get<QString>("WIFI_SERVICE");
    const auto manager = phone.CurrentActivity().Call<JavaObject>("getSystemService", service);
    const int firstOctetLowest = manager.Call<JavaObject>("getConnectionInfo").Call<int>("getIpAddress");

    const QHostAddress address(qbswap(static_cast<quint32>(firstOctetLowest)));
    Lum::Info("UdpChannel.GetLocalIPv4", "WiFi IP address: " + address.toString());
    return address;
}

int CompareInterfaces(const InterfaceFacts& a, const InterfaceFacts& b) {
    return int(Rank(a) > Rank(b)) - int(Rank(a) < Rank(b));
}

} // namespace Quor::Tumbo
