#include "benchmarks/support/AwakeCores.h"

#include <cstdio>

#include <pthread.h>
#include <sched.h>

namespace Quor::Tumbo::Testing {
namespace {

/// Whether the calling thread now runs on that core alone, and only when no other thread wants it.
bool YieldToEveryone(int core) {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    const sched_param lowest{.sched_priority = 0};
    return pthread_setaffinity_np(pthread_self(), sizeof cores, &cores) == 0 &&
           pthread_setschedparam(pthread_self(), SCHED_IDLE, &lowest) == 0;
}

} // namespace

AwakeCores::AwakeCores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &allowed))
            continue;
        _spinners.emplace_back([this, core] {
            // A spinner of the ordinary class would take the probe's time from it: none at all is better.
            if (!YieldToEveryone(core)) {
                std::fprintf(stderr, "Core %d is left to idle: the bench cannot give it a thread of the lowest class\n",
                             core);
                return;
            }
            while (!_done.load(std::memory_order_relaxed)) {
            }
        });
    }
}

AwakeCores::~AwakeCores() {
    _done = true;
    for (std::thread& spinner : _spinners)
        spinner.join();
}

} // namespace Quor::Tumbo::Testing
