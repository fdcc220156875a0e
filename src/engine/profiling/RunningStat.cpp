/*
 * Updates a mean and a sum of squared differences with each value, so the values themselves need
 * not be stored, and derives the variance and deviation on request.
 */
#include "engine/profiling/RunningStat.h"

#include "platform/core/Lum.h"
#include "platform/text/Format.h"

#include <cmath>

namespace Quor::Tumbo {

void RunningStat::Push(float x) {
    const float oldMean = _mean;
    ++_count;
    _mean += (x - oldMean) / static_cast<float>(_count);
    // One factor uses the mean before this value, the other the mean after it: 2 then 4 moves the
    // mean from 2 to 3 and adds 2 * 1 = 2.
    _squaredDifferences += (x - oldMean) * (x - _mean);
}

float RunningStat::Variance() const {
    // Fewer than two values would make the divisor 0 or less; for 2 and 4 the result is 2 / 1 = 2.
    return _count < 2 ? 0 : _squaredDifferences / static_cast<float>(_count - 1);
}

float RunningStat::StandardDeviation() const {
    return std::sqrt(Variance());
}

void RunningStat::LogStats(const QString& eventName) const {
    Lum::Debug(eventName, "f_numDataValues " + ToText(_count));
    Lum::Debug(eventName, "i_mean " + ToText(Mean()));
    Lum::Debug(eventName, "f_variance " + ToText(Variance()));
    Lum::Debug(eventName, "f_standardDeviation " + ToText(StandardDeviation()));
}

} // namespace Quor::Tumbo
