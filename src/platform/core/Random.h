#pragma once

#include <QRandomGenerator>

#include <cstdint>

namespace Quor::Tumbo {

/// The app's random numbers: different in every run, unless the host fixes the seed.
class Random {
public:
    /// From 0 to 1.
    static float Value();
    static float Range(float min, float max);
    /// `min` when the range is empty.
    static int Range(int min, int maxExclusive);
    /// For `std::shuffle` and for raw bits.
    static QRandomGenerator& Generator();

    /// Starts a new sequence, unless the seed has been fixed.
    static void Seed(std::uint32_t seed);
    /// Makes the whole run repeatable.
    static void FixSeed(std::uint32_t seed);
};

} // namespace Quor::Tumbo
