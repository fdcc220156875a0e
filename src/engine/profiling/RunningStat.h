#pragma once

#include <QString>

namespace Quor::Tumbo {

/// The mean and sample variance of a stream of values, kept by Welford's online algorithm.
class RunningStat {
public:
    void Push(float x);
    void Clear() { *this = {}; }

    int NumDataValues() const { return _count; }
    float Mean() const { return _mean; }
    float Variance() const;
    float StandardDeviation() const;

    void LogStats(const QString& eventName) const;

private:
    int _count = 0;
    float _mean = 0;
    float _squaredDifferences = 0;
};

} // namespace Quor::Tumbo
