/*
 * Keeps the count of sparks in the robot's memory and answers the app's requests to get, add or
 * set it, passing over additions and settings of other types. Each change goes through SetSparks,
 * which limits the count, logs it and reports it. A new robot asks for its default sparks on
 * connecting.
 */
#include "standin/engine/care/Inventory.h"

#include "messages/commands/ProgressCommands.h"
#include "messages/reports/ProgressReports.h"
#include "standin/engine/link/Diagnostics.h"

namespace Quor::Tumbo::Standin {

Inventory::Inventory(Bus& bus, RobotMemory& robot) : _bus(bus), _robot(robot) {
    bus.On<InventoryRequestGet>([this] { SendStatus(); });
    bus.On<InventoryRequestAdd>([this](const auto& request) {
        if (request.inventoryType() == InventoryType::Sparks)
            AddSparks(request.delta());
    });
    bus.On<InventoryRequestSet>([this](const auto& request) {
        if (request.inventoryType() == InventoryType::Sparks)
            SetSparks(request.total());
    });
    bus.OnConnected([this] {
        if (_robot.isNew)
            _bus.Send(RequestDefaultSparks());
    });
}

void Inventory::SetSparks(int64_t count) {
    // Limited while still 64 bits wide, so that an addition cannot overflow first: 990 and 50 more
    // give 999.
    _robot.sparks = static_cast<int32_t>(std::clamp<int64_t>(count, 0, kMostSparks));
    Diagnostics::Log(_bus, "Info", "Sparks: " + std::to_string(_robot.sparks));
    SendStatus();
}

void Inventory::SendStatus() {
    InventoryStatus status;
    status.allInventory().inventoryItemAmount()[Plix::ToUnderlying(InventoryType::Sparks)] = _robot.sparks;
    _bus.Send(status);
}

} // namespace Quor::Tumbo::Standin
