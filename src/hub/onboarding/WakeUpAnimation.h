#pragma once

#include "messages/shared/AnimationEnums.h"

namespace Quor::Tumbo {

/// How the robot wakes: early in the tutorial it leaves its charger, and later it shows a need that has become
/// critical.
AnimationTrigger GetAnimationForWakeUp();

} // namespace Quor::Tumbo
