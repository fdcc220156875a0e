#pragma once

#include "standin/engine/behaviors/Behaviors.h"
#include "standin/engine/world/Cubes.h"

namespace Quor::Tumbo::Standin {

/// What the poses of the connected cubes start: the robot guards them while it plays freely and all lie upside down,
/// and tells whether they all stand upright, for a pyramid, once the app has asked and then at every change.
class Guarding {
public:
    Guarding(Bus& bus, Behaviors& behaviors, Moves& moves, Cubes& cubes);

private:
    void Step();
    bool AllAre(UpAxis axis) const;
    void StartGuarding();

    Bus& _bus;
    Behaviors& _behaviors;
    Moves& _moves;
    Cubes& _cubes;
    std::optional<bool> _reportedUpright; ///< none until the app asks
    bool _isGuarding = false;
};

} // namespace Quor::Tumbo::Standin
