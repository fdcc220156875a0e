#pragma once

#include "platform/text/EnumNames.h"

#include <cstdint>

namespace Quor::Tumbo {

/// The volumes that the user sets. Each value is the id of the engine's matching audio parameter.
enum class VolumeType : std::uint32_t {
    Music = 1006694123,
    SFX = 1564184899,
    Robot = 1669075520,
    UI = 1719345792,
    VO = 2295491857,
};
TUMBO_ENUM_NAMES(VolumeType, Music, SFX, Robot, UI, VO)

} // namespace Quor::Tumbo
