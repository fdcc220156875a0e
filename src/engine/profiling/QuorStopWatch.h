#pragma once

#include "engine/profiling/RunningStat.h"

#include <chrono>
#include <optional>

namespace Quor::Tumbo {

/// A profiling aid: times repeated stretches of work ("ticks") in whole milliseconds, and after a warm-up counts those
/// that take more than twice the average.
class QuorStopWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// Work within a frame takes no time on the frame clock, so this reads the machine's own.
    explicit QuorStopWatch(Clock::time_point (*now)() = Clock::now) : _now(now) {}

    void Start();
    /// Ends the tick and returns its length.
    double Stop();

    void LogStats(const QString& eventName) const;

private:
    static constexpr unsigned kWarmUpTicks = 60;

    Clock::time_point (*_now)();
    std::optional<Clock::time_point> _started;
    unsigned _count = 0;
    double _accumulator = 0;
    double _average = 0;
    unsigned _aboveAverageCount = 0;
    double _aboveAverageAccumulator = 0;
    double _aboveAverageAverage = 0;
    double _max = 0;
    RunningStat _tickLength;
};

} // namespace Quor::Tumbo
