#pragma once

#include "standin/engine/actions/Moves.h"
#include "standin/engine/core/Bus.h"

#include <string_view>

namespace Quor::Tumbo::Standin {

/// The quick-tap animations, as the game hears them: the tap brings the lift down on the cube and tells the app when
/// it touches, on the clock of the cubes' own taps; the fake-out stops short and tells nothing. Any other animation
/// is left as it is.
Task WithSpeedTapEvents(Bus& bus, Moves& moves, std::string_view trigger, Task animation);

} // namespace Quor::Tumbo::Standin
