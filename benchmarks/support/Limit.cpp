/*
 * Builds readings and gathers the address of each Limit as it is constructed, so that a runner can
 * go through them without knowing the files that define them.
 */
#include "benchmarks/support/Limit.h"

namespace Quor::Tumbo::Testing {
namespace {

// A local static is created on first use, so limits defined as globals in other files can register
// in whichever order those files are initialized.
std::vector<const Limit*>& Registry() {
    static std::vector<const Limit*> limits;
    return limits;
}

} // namespace

Reading TimeOf(std::string benchmark) {
    return {std::move(benchmark), ""};
}

Reading ProcessorTimeOf(std::string benchmark) {
    return {std::move(benchmark), Reading::kProcessorTime};
}

Reading CounterOf(std::string benchmark, std::string counter) {
    return {std::move(benchmark), std::move(counter)};
}

Limit::Limit(std::string description, double atMost, Reading reading, std::optional<Reading> floor)
    : description(std::move(description)), atMost(atMost), reading(std::move(reading)), floor(std::move(floor)) {
    Registry().push_back(this);
}

const std::vector<const Limit*>& Limit::All() {
    return Registry();
}

} // namespace Quor::Tumbo::Testing
