#pragma once

#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/care/Inventory.h"
#include "standin/engine/care/Needs.h"

namespace Quor::Tumbo::Standin {

/// What a well robot does when it is left to itself: it leaves the charger, looks around and visits its cubes in turn.
class Freeplay {
public:
    Freeplay(Bus& bus, Behaviors& behaviors, Moves& moves, Body& body, Cubes& cubes, Needs& needs,
             Inventory& inventory);

private:
    std::optional<Behavior> Choose();
    Behavior LookAround();
    Behavior Visit(int32_t objectId);
    void Enjoy();

    Bus& _bus;
    Moves& _moves;
    Body& _body;
    Cubes& _cubes;
    Needs& _needs;
    Inventory& _inventory;
    int _pastimes = 0;
    int _visits = 0;
    double _chargesUntil = 0;
};

} // namespace Quor::Tumbo::Standin
