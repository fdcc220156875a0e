#pragma once

#include "standin/engine/actions/Task.h"
#include "standin/engine/core/Bus.h"

#include <string_view>

namespace Quor::Tumbo::Standin {

/// The moments within an animation at which a real one tells the app of a sound or a tap (`AnimationEvent`), so that
/// the app can light a cube in step with it. Each cue is sent once, before the animation ends.
Task WithAnimationCues(Bus& bus, std::string_view trigger, Task animation);

} // namespace Quor::Tumbo::Standin
