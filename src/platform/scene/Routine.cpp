/*
 * Keeps started coroutines in one list and carries them on across frames. `Start` runs a routine
 * up to its first wait, where the awaiter records in the `RunningRoutine` which coroutine to
 * resume and what it waits for. `Resume` then goes through the list for a phase and wakes those
 * that are due. A stop, a finish or the loss of the owner only makes a run count as ended;
 * `DropEnded` destroys its coroutine later.
 */
#include "platform/scene/Routine.h"

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

struct RunningRoutine {
    // `innermost` takes its handle from `routine`, which must therefore be declared before it. The
    // promise keeps this address, so a run must stay where it was made.
    RunningRoutine(const QObject* owner, Routine started)
        : owner(owner), routine(std::move(started)), innermost(routine._handle) {
        routine._handle.promise().run = this;
    }

    bool HasEnded() const { return isStopped || routine._handle.done() || Scene::IsDestroyed(owner); }

    bool IsDue(RoutineWait::Phase phase, bool onlyConditions) const {
        // `HasEnded` comes first because `wait` is still null for a routine that finished without
        // waiting.
        if (HasEnded() || wait->phase != phase || (onlyConditions && !wait->condition))
            return false;
        if (phase == RoutineWait::Phase::EndOfFrame)
            return !wait->condition || wait->condition();
        return wait->deadline.HasPassed() && (!wait->condition || wait->condition());
    }

    void Resume() {
        // If A awaits B and B awaits `Seconds(2)`, this resumes B; when B finishes, its final
        // suspend passes control back to A within the same call.
        innermost.resume();
        if (const auto exception = routine._handle.promise().exception)
            std::rethrow_exception(exception);
    }

    QPointer<const QObject> owner;
    Routine routine;
    std::coroutine_handle<> innermost;
    const RoutineWait* wait = nullptr;
    bool isStopped = false;
};

namespace {

struct RoutineList {
    std::vector<std::shared_ptr<RunningRoutine>> runs;
    bool isFrameEndAhead = false;
};

auto& Runs() {
    return Runtime::Service<RoutineList>().runs;
}

} // namespace

RoutineWait NextFrame() {
    return {};
}

RoutineWait EndOfFrame() {
    return {.phase = RoutineWait::Phase::EndOfFrame};
}

RoutineWait Seconds(double seconds) {
    return {.deadline = Deadline(seconds)};
}

RoutineWait RealSeconds(double seconds) {
    return {.deadline = Deadline(seconds, Deadline::Clock::Real)};
}

void Routine::WaitAwaiter::await_suspend(Handle waiting) {
    waiting.promise().run->innermost = waiting;
    waiting.promise().run->wait = &wait;
}

Routine::Handle Routine::NestedAwaiter::await_suspend(Handle caller) const {
    // The nested routine shares the caller's run, so that its waits are recorded where `ResumeDue`
    // looks for them.
    nested.promise().run = caller.promise().run;
    nested.promise().caller = caller;
    return nested;
}

void Routine::NestedAwaiter::await_resume() const {
    if (nested.promise().exception)
        std::rethrow_exception(nested.promise().exception);
}

Routine::~Routine() {
    if (_handle)
        _handle.destroy();
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->HasEnded();
}

void RoutineHandle::Stop() const {
    if (const auto run = _run.lock())
        run->isStopped = true;
}

RoutineHandle Routines::Start(const QObject* owner, Routine routine) {
    const auto run = std::make_shared<RunningRoutine>(owner, std::move(routine));
    // Listed before it first runs, so that a `StopAll` made during that first stretch finds it.
    Runs().push_back(run);
    Guard([&] { run->Resume(); });
    return RoutineHandle(run);
}

void Routines::StopAll(const QObject* owner) {
    for (const auto& run : Runs()) {
        if (run->owner == owner)
            run->isStopped = true;
    }
}

void Routines::BeginFrame() {
    Runtime::Service<RoutineList>().isFrameEndAhead = true;
}

bool Routines::IsFrameEndAhead() {
    return Runtime::Service<RoutineList>().isFrameEndAhead;
}

void Routines::Resume(RoutineWait::Phase phase) {
    if (phase == RoutineWait::Phase::EndOfFrame)
        Runtime::Service<RoutineList>().isFrameEndAhead = false;
    bool wentOn = ResumeDue(phase, false);
    // Each further round wakes only routines whose condition another one has just made true, so the rounds end.
    while (wentOn && phase == RoutineWait::Phase::EndOfFrame)
        wentOn = ResumeDue(phase, true);
}

bool Routines::ResumeDue(RoutineWait::Phase phase, bool onlyConditions) {
    bool wentOn = false;
    // A resumed routine may start others and so move the vector's storage: hence the index and the
    // copied pointer. The count taken beforehand leaves newcomers to a later call.
    for (std::size_t i = 0, count = Runs().size(); i < count; ++i) {
        const auto run = Runs()[i];
        Guard([&] {
            if (!run->IsDue(phase, onlyConditions))
                return;
            wentOn = true;
            run->Resume();
        });
    }
    return wentOn;
}

void Routines::DropEnded() {
    auto& runs = Runs();
    for (std::size_t i = 0; i < runs.size();) {
        if (runs[i]->HasEnded()) {
            const auto ended = std::move(runs[i]); // its locals are destroyed only once the list is whole again
            runs.erase(runs.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

} // namespace Quor::Tumbo
