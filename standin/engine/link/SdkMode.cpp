/*
 * Remembers when external SDK mode was entered and, about once a second, reports how long ago that
 * was, until a disconnection clears the time.
 */
#include "standin/engine/link/SdkMode.h"

#include "messages/commands/ModeCommands.h"
#include "messages/reports/SdkReports.h"

namespace Quor::Tumbo::Standin {

SdkMode::SdkMode(Bus& bus, RobotLink& link) : _bus(bus) {
    bus.On<EnterSdkMode>([this](const auto& mode) {
        if (mode.isExternalSdkMode())
            _enteredAt = _bus.Now();
    });
    // Leaves `_enteredAt` as it is: the reports go on until the disconnection handler below resets
    // it.
    bus.On<ExitSdkMode>([&link](const auto& mode) {
        if (mode.isExternalSdkMode())
            link.Disconnect();
    });
    bus.OnDisconnected([this] { _enteredAt.reset(); });
    bus.Every(1, [this] { SendStatus(); });
}

void SdkMode::SendStatus() {
    constexpr float kNever = -1;
    if (!_enteredAt)
        return;
    _bus.Send(SdkStatus(SdkConnectionStatus("", TUMBO_ENGINE_VERSION, 0, kNever, false, false), {"", "", ""}, 0,
                        static_cast<float>(_bus.Now() - *_enteredAt), kNever, kNever));
}

} // namespace Quor::Tumbo::Standin
