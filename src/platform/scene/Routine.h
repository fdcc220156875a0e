#pragma once

#include "platform/core/Time.h"

#include <QObject>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Quor::Tumbo {

/// What a routine waits for. Made by the functions below.
struct RoutineWait {
    enum class Phase { AfterUpdate, EndOfFrame };

    Phase phase = Phase::AfterUpdate;
    Deadline deadline{};
    std::function<bool()> condition{}; // it lives in the routine's frame, so it dies with the routine's owner
};

RoutineWait NextFrame();
RoutineWait EndOfFrame();
/// App time; 0 waits for the next frame.
RoutineWait Seconds(double seconds);
RoutineWait RealSeconds(double seconds);

// The compiler destroys a lambda that is written inside a `co_await` twice, so a condition may hold only what needs no
// destruction: references, `this`, plain values and pointers.
template <class Condition>
concept WaitCondition = std::is_trivially_destructible_v<Condition> && std::is_invocable_r_v<bool, Condition&>;

/// Does not wait when the condition already holds; otherwise asks once a frame.
template <WaitCondition Condition>
RoutineWait Until(Condition condition) {
    return {.condition = condition};
}

/// Does not wait when the condition already holds; otherwise asks at the end of each frame, and again within that end
/// whenever another routine went on there, so that what one routine does at a frame's end moves the next on with it.
template <WaitCondition Condition>
RoutineWait EndOfFrameUntil(Condition condition) {
    return {.phase = RoutineWait::Phase::EndOfFrame, .condition = condition};
}

struct RunningRoutine;

/// A coroutine that waits across frames: `co_await Seconds(2)`, `co_await OtherRoutine()`. It runs once it is started
/// or awaited. Write it as a method with value parameters: a lambda's captures and references do not survive a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Handle waiting);
        void await_resume() const {}

        RoutineWait& wait;
    };

    struct NestedAwaiter {
        bool await_ready() const { return false; }
        Handle await_suspend(Handle caller) const;
        void await_resume() const;

        Handle nested;
    };

    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle ended) const noexcept { return ended.promise().caller; }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { exception = std::current_exception(); }
        WaitAwaiter await_transform(RoutineWait&& wait) const { return {wait}; }
        NestedAwaiter await_transform(Routine&& nested) const { return {nested._handle}; }

        RunningRoutine* run = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

private:
    friend struct RunningRoutine;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Refers to a started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> _run;
};

/// Runs routines. They go on while their owner is hidden and end when it is destroyed.
class Routines {
public:
    /// Runs it at once, up to its first wait.
    static RoutineHandle Start(const QObject* owner, Routine routine);
    static void StopAll(const QObject* owner);

    /// Whether a frame is under way whose end, where the routines that wait for it go on, is still to come.
    static bool IsFrameEndAhead();

    /// For the frame loop.
    static void BeginFrame();
    static void Resume(RoutineWait::Phase phase);
    static void DropEnded();

private:
    /// Whether any went on.
    static bool ResumeDue(RoutineWait::Phase phase, bool onlyConditions);
};

} // namespace Quor::Tumbo
