#pragma once

#include "messages/shared/ObjectEnums.h"

#include <array>
#include <optional>

namespace Quor::Tumbo {

class BlockPoolTracker;

/// The robot is connected to one cube of each type. The settings show them in this order.
inline constexpr std::array kCubeSlotTypes{ObjectType::Block_LIGHTCUBE1, ObjectType::Block_LIGHTCUBE2,
                                           ObjectType::Block_LIGHTCUBE3};

/// None for what is no light cube.
std::optional<int> CubeSlotOf(ObjectType type);

/// Null without an engine link, and until that has first connected.
BlockPoolTracker* CurrentCubePool();

} // namespace Quor::Tumbo
