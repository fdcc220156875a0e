#pragma once

#include "standin/engine/care/Inventory.h"
#include "standin/engine/care/Needs.h"
#include "standin/engine/care/Unlocks.h"

namespace Quor::Tumbo::Standin {

/// Filling the play need earns one star a day. Three stars make a level, which brings sparks, the next trick and the
/// next song.
class Stars {
public:
    Stars(Bus& bus, RobotMemory& robot, Needs& needs, Inventory& inventory, Unlocks& unlocks);

    /// A star now, whatever day the last one came.
    void GiveStar();
    void CompleteLevel();

private:
    int64_t Today() const;
    void Award();

    Bus& _bus;
    RobotMemory& _robot;
    Inventory& _inventory;
    Unlocks& _unlocks;
};

} // namespace Quor::Tumbo::Standin
