/*
 * Measures the time from Start to Stop, feeds each length to a running statistic and, once warmed
 * up, gathers the ticks that stand out as slow.
 */
#include "engine/profiling/QuorStopWatch.h"

#include "platform/core/Lum.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

void QuorStopWatch::Start() {
    // A second Start before Stop keeps the earlier time, so the tick covers the whole stretch.
    if (!_started)
        _started = _now();
}

double QuorStopWatch::Stop() {
    const Clock::time_point now = _now();
    // Without a Start the tick counts as 0 ms. Fractions are dropped, so 1.9 ms gives 1.
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(now - _started.value_or(now));
    const auto tick = static_cast<double>(elapsed.count());
    _started.reset();

    ++_count;
    _accumulator += tick;
    _tickLength.Push(static_cast<float>(tick));
    if (_count <= kWarmUpTicks)
        return tick;

    // The average takes in the warm-up ticks and this one: after 60 ticks of 10, a 61st of 40
    // gives 640 / 61, about 10.5, and 40 is more than twice that.
    _average = _accumulator / _count;
    if (tick > 2 * _average) {
        ++_aboveAverageCount;
        _aboveAverageAccumulator += tick;
        _aboveAverageAverage = _aboveAverageAccumulator / _aboveAverageCount;
        _max = std::max(_max, tick);
    }
    return tick;
}

void QuorStopWatch::LogStats(const QString& eventName) const {
    Lum::Debug(eventName, "f_average " + ToText(_average));
    Lum::Debug(eventName, "i_tickCount " + ToText(_count));
    Lum::Debug(eventName, "f_aboveAveragePercent " + ToText(static_cast<double>(_aboveAverageCount) / _count));
    Lum::Debug(eventName, "f_aboveAverageAverage " + ToText(_aboveAverageAverage));
    Lum::Debug(eventName, "i_aboveAverageCount " + ToText(_aboveAverageCount));
    Lum::Debug(eventName, "f_aboveAverageMax " + ToText(_max));
    _tickLength.LogStats(eventName);
}

} // namespace Quor::Tumbo
