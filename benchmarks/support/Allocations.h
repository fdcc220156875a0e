// Counts heap allocations, those of Qt's containers included.
#pragma once

#include <cstddef>

namespace Quor::Tumbo::Testing {

/// Counts what this thread allocates from the counter's creation on. Google Benchmark itself allocates as its loop
/// starts and ends, so count around the work inside the loop, or around a loop of your own.
class AllocationCounter {
public:
    AllocationCounter();

    std::size_t Count() const;

private:
    std::size_t _start;
};

} // namespace Quor::Tumbo::Testing
