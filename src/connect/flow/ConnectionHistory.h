#pragma once

#include "engine/java/JavaUtils.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {

/// What one connection flow leaves for the next, for as long as the app runs.
struct ConnectionHistory {
    static ConnectionHistory& Instance() { return Runtime::Service<ConnectionHistory>(); }

    /// The pace of every step, in seconds. Once it has been shortened it stays short.
    float connectionFlowDelay = 3;
    /// The network on which the robot last refused the app; empty after a connection has succeeded.
    QString connectionRejectedSsid;

    /// Pinging there would find the same robot, and be refused again.
    bool IsOnRejectedNetwork() const {
        return !connectionRejectedSsid.isEmpty() && WifiUtil::GetCurrentSSID() == connectionRejectedSsid;
    }
};

inline float ConnectionFlowDelay() {
    return ConnectionHistory::Instance().connectionFlowDelay;
}

} // namespace Quor::Tumbo
