#pragma once

// The arrows that the player copies in a tune-up.

#include <vector>

namespace Quor::Tumbo {

enum class ArrowInput { Up, Down };
using ArrowPattern = std::vector<ArrowInput>;

/// Random, but never with four equal arrows in a row.
ArrowPattern DrawArrowPattern(int length);

} // namespace Quor::Tumbo
