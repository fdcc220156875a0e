#pragma once

#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/care/Needs.h"
#include "standin/engine/care/Unlocks.h"

namespace Quor::Tumbo::Standin {

/// Sparked tricks. Whichever is asked for, the stand-in does a pirouette.
class Tricks {
public:
    Tricks(Bus& bus, Behaviors& behaviors, Moves& moves, Needs& needs, Unlocks& unlocks);

private:
    void Handle(const BehaviorManagerMessage& message);
    void Perform();

    Bus& _bus;
    Behaviors& _behaviors;
    Moves& _moves;
    Needs& _needs;
    Unlocks& _unlocks;
    size_t _surprises = 0;
};

} // namespace Quor::Tumbo::Standin
