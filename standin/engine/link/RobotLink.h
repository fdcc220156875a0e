#pragma once

#include "messages/shared/EngineEnums.h"
#include "standin/engine/core/Alarm.h"
#include "standin/engine/robot/Demeanor.h"

namespace Quor::Tumbo::Standin {

/// Connects and disconnects the robot, runs its idle time-out and updates its firmware.
class RobotLink {
public:
    RobotLink(Bus& bus, Demeanor& demeanor);

    /// Ends the latest connection attempt, whether it succeeded or not. The app hears of that once.
    void Disconnect();

private:
    void Connect();
    void StartTimeout(const StartIdleTimeout& timeout);
    void CancelTimeout();
    void Flash(int percent, std::optional<FirmwareUpdateResult> failure);

    Bus& _bus;
    Demeanor& _demeanor;
    Alarm _sleepAlarm{_bus};
    Alarm _disconnectAlarm{_bus};
    Alarm _flashAlarm{_bus};
    bool _attemptOpen = false;
};

} // namespace Quor::Tumbo::Standin
