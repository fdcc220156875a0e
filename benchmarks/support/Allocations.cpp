#include "benchmarks/support/Allocations.h"

namespace {

thread_local std::size_t allocations = 0;

} // namespace

// Qt's containers bypass operator new, so the count is taken at malloc, in front of glibc's own.
extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

void* malloc(std::size_t size) noexcept {
    ++allocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    ++allocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size) noexcept {
    ++allocations;
    return __libc_realloc(block, size);
}
}

namespace Quor::Tumbo::Testing {

AllocationCounter::AllocationCounter() : _start(allocations) {}

std::size_t AllocationCounter::Count() const {
    return allocations - _start;
}

} // namespace Quor::Tumbo::Testing
