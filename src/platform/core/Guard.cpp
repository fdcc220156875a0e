#include "platform/core/Guard.h"

#include <cstdio>
#include <cstdlib>

namespace Quor::Tumbo {
namespace {

std::terminate_handler gPreviousTerminate = nullptr;

void Terminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            EndForWantOfMemory();
        } catch (...) {
        }
    }
    if (gPreviousTerminate)
        gPreviousTerminate();
    std::abort();
}

} // namespace

void EndForWantOfMemory() {
    // Nothing that allocates: there may be no memory left to say it with.
    std::fprintf(stderr, "tumbo: %s\n", kOutOfMemoryExplanation);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void EndForWantOfMemoryWhereverItRunsOut() {
    gPreviousTerminate = std::set_terminate(Terminate);
}

} // namespace Quor::Tumbo
