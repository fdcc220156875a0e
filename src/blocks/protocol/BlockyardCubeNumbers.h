#pragma once

#include "messages/shared/ObjectEnums.h"

#include <array>
#include <cstdint>
#include <optional>

namespace Quor::Tumbo {

/// The page numbers the robot's three light cubes 1, 2 and 3 by their object types; its hat blocks also know a fourth
/// number, for any cube (`BlockyardGame::kAnyCubeId`).
namespace BlockyardCubeNumbers {

/// The cubes' types, cube 1's first.
inline constexpr std::array kCubeTypes{ObjectType::Block_LIGHTCUBE1, ObjectType::Block_LIGHTCUBE2,
                                       ObjectType::Block_LIGHTCUBE3};
inline constexpr int kCubeCount = int(kCubeTypes.size());

/// The type of the cube of that number; none for a number outside 1 to 3.
constexpr std::optional<ObjectType> TypeOfCube(std::uint32_t number) {
    if (number < 1 || number > kCubeTypes.size())
        return std::nullopt;
    return kCubeTypes[number - 1];
}

} // namespace BlockyardCubeNumbers

} // namespace Quor::Tumbo
