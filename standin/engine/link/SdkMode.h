#pragma once

#include "standin/engine/link/RobotLink.h"

namespace Quor::Tumbo::Standin {

/// SDK mode for a computer that never connects. Leaving it disconnects the robot, which takes the app back to its
/// start.
class SdkMode {
public:
    SdkMode(Bus& bus, RobotLink& link);

private:
    void SendStatus();

    Bus& _bus;
    std::optional<double> _enteredAt;
};

} // namespace Quor::Tumbo::Standin
