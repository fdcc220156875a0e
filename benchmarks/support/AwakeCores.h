#pragma once

#include <atomic>
#include <thread>
#include <vector>

namespace Quor::Tumbo::Testing {

/// Keeps every core that the bench may use from idling, for as long as it lives: on each, a thread of the lowest
/// class (SCHED_IDLE) spins, and any other thread that wants the core takes it from that one at once.
///
/// A thread that wakes on an idle core is charged for the core's way out of idleness, and on a virtual machine that is
/// much: on a quiet machine, a still screen's share of a core came to half as much again as the same work on cores
/// that stayed busy. A probe runs beside these threads, so its figures count the app's work alone, however quiet the
/// machine is. The spinning threads are the bench's, not the probe's, so none of their time counts in its figures.
class AwakeCores {
public:
    AwakeCores();
    ~AwakeCores();
    AwakeCores(const AwakeCores&) = delete;
    AwakeCores& operator=(const AwakeCores&) = delete;

private:
    std::atomic<bool> _done = false;
    std::vector<std::thread> _spinners;
};

} // namespace Quor::Tumbo::Testing
