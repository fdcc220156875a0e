/*
 * Draws random numbers from one generator kept as a service of the run, so every call needs a live
 * `Runtime`, and a new run starts freshly seeded and not fixed.
 */
#include "platform/core/Random.h"

#include "platform/core/Runtime.h"

namespace Quor::Tumbo {
namespace {

struct RandomState {
    QRandomGenerator generator = QRandomGenerator::securelySeeded();
    bool isFixed = false;
};

} // namespace

float Random::Value() {
    // The double stays below 1, but the cast can round it up to 1 itself.
    return float(Generator().generateDouble());
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int maxExclusive) {
    // In 64 bits even the width of the full int range fits.
    return maxExclusive > min ? int(Generator().bounded(qint64(min), qint64(maxExclusive))) : min;
}

QRandomGenerator& Random::Generator() {
    return Runtime::Service<RandomState>().generator;
}

void Random::Seed(std::uint32_t seed) {
    if (!Runtime::Service<RandomState>().isFixed)
        Generator().seed(seed);
}

void Random::FixSeed(std::uint32_t seed) {
    Generator().seed(seed);
    Runtime::Service<RandomState>().isFixed = true;
}

} // namespace Quor::Tumbo
