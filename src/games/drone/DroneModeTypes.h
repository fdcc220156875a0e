#pragma once

#include "platform/text/EnumNames.h"

namespace Quor::Tumbo {

/// Where the speed control stands: its four bands, from the top.
enum class SpeedSliderSegment : std::int32_t { Turbo = 0, Forward = 1, Neutral = 2, Reverse = 3 };
TUMBO_ENUM_NAMES(SpeedSliderSegment, Turbo, Forward, Neutral, Reverse)

/// The four groups of action buttons, of which the panel shows one at a time.
enum class ActionContextType : std::int32_t { CubeInLift = 0, CubeNotInLift = 1, FaceSeen = 2, PetSeen = 3 };
TUMBO_ENUM_NAMES(ActionContextType, CubeInLift, CubeNotInLift, FaceSeen, PetSeen)

} // namespace Quor::Tumbo
