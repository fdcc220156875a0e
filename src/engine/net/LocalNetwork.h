#pragma once

#include <QHostAddress>
#include <QNetworkInterface>

namespace Quor::Tumbo {

/// The phone's IPv4 address on its Wi-Fi network; all zeros when it has none. May throw a JavaException.
QHostAddress GetLocalIPv4();

/// The states of a network interface, numbered as in RFC 2863.
enum class OperationalStatus { Up = 1, Down, Testing, Unknown, Dormant, NotPresent, LowerLayerDown };

struct InterfaceFacts {
    OperationalStatus status;
    QNetworkInterface::InterfaceType type;
};

/// Orders network interfaces by how likely they are to reach a peer: negative when `a` is the better one.
int CompareInterfaces(const InterfaceFacts& a, const InterfaceFacts& b);

} // namespace Quor::Tumbo
