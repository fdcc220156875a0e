/*
 * Maps a cube type to its place in the slot order, and finds the engine's cube pool.
 */
#include "hub/settings/cubes/CubeSlots.h"

#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

// Counts from 0, so Block_LIGHTCUBE2 gives 1.
std::optional<int> CubeSlotOf(ObjectType type) {
    const auto slot = std::ranges::find(kCubeSlotTypes, type);
    return slot != kCubeSlotTypes.end() ? std::optional(int(slot - kCubeSlotTypes.begin())) : std::nullopt;
}

BlockPoolTracker* CurrentCubePool() {
    const RobotEngineManager* manager = RobotEngineManager::Instance();
    return manager ? manager->BlockPoolTracker() : nullptr;
}

} // namespace Quor::Tumbo
