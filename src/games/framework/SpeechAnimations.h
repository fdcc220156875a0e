#pragma once

#include "messages/shared/AnimationEnums.h"

#include <utility>

namespace Quor::Tumbo {

/// The robot gets in and out of a sentence with a short, a medium or a long animation, by the sentence's share of the
/// characters that its field holds. Say-text and the performances both speak this way.
inline constexpr int kGetInOutSteps = 3;

/// The get-in and get-out animations for a sentence of so many characters, in a field that holds `maxLength`.
std::pair<AnimationTrigger, AnimationTrigger> SetGetInOutTriggers(int textLength, int maxLength);

} // namespace Quor::Tumbo
