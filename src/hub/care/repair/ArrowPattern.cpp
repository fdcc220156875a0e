/*
 * Builds a random row of up and down arrows one at a time, looking back before each draw so that a
 * run stops at three.
 */
#include "hub/care/repair/ArrowPattern.h"

#include "platform/core/Random.h"

#include <algorithm>

namespace Quor::Tumbo {
namespace {

constexpr int kLongestRun = 3;

ArrowInput GetNextSequenceRand(const ArrowPattern& soFar) {
    // The size test comes first, as fewer arrows would put the count's start before begin(). After
    // Up, Up, Up it returns Down without drawing.
    if (std::ssize(soFar) >= kLongestRun &&
        std::count(soFar.end() - kLongestRun, soFar.end(), soFar.back()) == kLongestRun)
        return soFar.back() == ArrowInput::Up ? ArrowInput::Down : ArrowInput::Up;
    return Random::Value() > 0.5f ? ArrowInput::Down : ArrowInput::Up;
}

} // namespace

ArrowPattern DrawArrowPattern(int length) {
    ArrowPattern pattern;
    while (std::ssize(pattern) < length)
        pattern.push_back(GetNextSequenceRand(pattern));
    return pattern;
}

} // namespace Quor::Tumbo
