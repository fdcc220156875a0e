/*
 * Names the reasons that a channel's disconnection event can carry. The macro repeats the list, so
 * a new enumerator has to be added in both places.
 */
#pragma once

#include "platform/text/EnumNames.h"

namespace Quor::Tumbo {

/// Why a channel disconnected.
enum class DisconnectionReason {
    FailedToListen,
    FailedToAdvertise,
    ConnectionLost,
    AttemptedToSendInvalidData,
    ReceivedInvalidData,
    ConnectionThrottled,
    // Not the zero value: a value-initialized reason is FailedToListen.
    None,
    RobotDisconnected,
    RobotConnectionTimedOut,
    AppReloaded,
};
TUMBO_ENUM_NAMES(DisconnectionReason, FailedToListen, FailedToAdvertise, ConnectionLost, AttemptedToSendInvalidData,
                 ReceivedInvalidData, ConnectionThrottled, None, RobotDisconnected, RobotConnectionTimedOut,
                 AppReloaded)

} // namespace Quor::Tumbo
