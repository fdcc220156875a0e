#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <semaphore>

/// The one place where the tests read the system's clock. A test steps the frame clock; what runs beside it (another
/// process, a socket, a worker thread) is waited for until it has happened, never for a budget of time. How fast the
/// app is belongs to the benchmarks: the patience here only tells a hang from slow work on a busy machine.
namespace Quor::Tumbo::Testing::Patience {

/// Long enough that only a hang reaches it, and well inside the time that a whole test may take.
inline constexpr std::chrono::minutes kLimit{5};
inline constexpr int kMilliseconds = int(std::chrono::milliseconds(kLimit).count());

/// Calls `wait` until the condition holds: false when the patience runs out first.
[[nodiscard]] bool Until(const std::function<bool()>& condition, const std::function<void()>& wait);

/// Serves Qt's events, and calls `frame` after each of them, until this much of the system's clock has passed: for
/// what runs in real time beside the stepped clock. Wakes at least every few milliseconds.
void Pass(std::chrono::milliseconds span, const std::function<void()>& frame);

/// Serves Qt's events, waiting for the next one for at most a few milliseconds.
void ServeEvents();

/// Waits for another thread's notice: false when the patience runs out first.
template <class Predicate>
[[nodiscard]] bool WaitOn(std::condition_variable& changed, std::unique_lock<std::mutex>& lock, Predicate condition) {
    return changed.wait_for(lock, kLimit, condition);
}

/// Takes the semaphore once another thread releases it: false when the patience runs out first.
template <std::ptrdiff_t Most>
[[nodiscard]] bool Acquire(std::counting_semaphore<Most>& semaphore) {
    return semaphore.try_acquire_for(kLimit);
}

/// CTest says only that a test ran out of time, and a hang inside a library's call never comes back to a patience. So
/// if the process still runs after this long, this prints the stack of each of its threads to the standard error,
/// with gdb where it is installed, and aborts.
void ReportAHangAfter(std::chrono::seconds span);

} // namespace Quor::Tumbo::Testing::Patience
