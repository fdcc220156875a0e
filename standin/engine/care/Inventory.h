#pragma once

#include "standin/engine/core/Bus.h"
#include "standin/engine/core/Memory.h"

namespace Quor::Tumbo::Standin {

/// The engine's count of sparks.
class Inventory {
public:
    Inventory(Bus& bus, RobotMemory& robot);

    static constexpr int32_t kMostSparks = 999;

    int32_t Sparks() const { return _robot.sparks; }
    /// Whatever does not fit is lost.
    void AddSparks(int32_t count) { SetSparks(int64_t{_robot.sparks} + count); }

private:
    void SetSparks(int64_t count);
    void SendStatus();

    Bus& _bus;
    RobotMemory& _robot;
};

} // namespace Quor::Tumbo::Standin
