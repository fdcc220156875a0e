// How a benchmark file states a figure and the most that it may be. Define each limit beside its benchmarks:
//
//     const Limit kSpeed{"unpacking, in memcpys of the same bytes", 15, TimeOf("Unpack"), TimeOf("Copy")};
//     const Limit kMemory{"allocations while unpacking", 0, CounterOf("Unpack", "allocations")};
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quor::Tumbo::Testing {

/// One number out of a benchmark's results. Of several repetitions, the least counts.
struct Reading {
    std::string benchmark;
    /// Empty for the time, `kProcessorTime` for the processor time.
    std::string counter;

    static constexpr const char* kProcessorTime = "(processor time)";

    auto operator<=>(const Reading&) const = default;
};

/// The seconds that one iteration of the benchmark function of that name takes.
Reading TimeOf(std::string benchmark);
/// The same in processor time of the thread that runs it, which other work on a busy machine hardly moves.
Reading ProcessorTimeOf(std::string benchmark);
Reading CounterOf(std::string benchmark, std::string counter);

struct Limit {
    /// The figure is `reading`, or with a `floor`, how many times that floor it is.
    Limit(std::string description, double atMost, Reading reading, std::optional<Reading> floor = std::nullopt);

    /// Every limit that has been defined.
    static const std::vector<const Limit*>& All();

    std::string description;
    double atMost;
    Reading reading;
    std::optional<Reading> floor;
};

} // namespace Quor::Tumbo::Testing
