/*
 * Keeps the pending calls in one vector held by the runtime and makes those that are due.
 * Cancelling only empties an entry's call; entries are erased in one place, after the loop of
 * `RunDue`, so indices stay valid while calls run.
 */
#include "platform/scene/Timers.h"

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/scene/Scene.h"

#include <optional>

namespace Quor::Tumbo {
namespace {

struct TimedCall {
    bool IsLive() const { return !Scene::IsDestroyed(call.Owner()); }

    Callback<void()> call; // empty once made or cancelled
    Deadline deadline;
    std::optional<double> period;
};

std::vector<TimedCall>& Calls() {
    return Runtime::Service<std::vector<TimedCall>>();
}

} // namespace

void Timers::After(double seconds, Callback<void()> call) {
    Calls().push_back({std::move(call), Deadline(seconds), std::nullopt});
}

void Timers::Every(double firstSeconds, double periodSeconds, Callback<void()> call) {
    Calls().push_back({std::move(call), Deadline(firstSeconds), periodSeconds});
}

void Timers::Cancel(const Callback<void()>& call) {
    for (TimedCall& timed : Calls()) {
        if (timed.call == call)
            timed.call = {};
    }
}

void Timers::CancelAll(const QObject* owner) {
    for (TimedCall& timed : Calls()) {
        if (timed.call.Owner() == owner)
            timed.call = {};
    }
}

bool Timers::IsPending(const Callback<void()>& call) {
    return std::ranges::any_of(Calls(), [&](const TimedCall& timed) { return timed.IsLive() && timed.call == call; });
}

void Timers::RunDue() {
    auto& calls = Calls();
    // The count is taken up front: a timer added by one of these calls waits for the next run,
    // even with a delay of zero.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        TimedCall& timed = calls[i];
        if (!timed.IsLive() || !timed.deadline.HasPassed())
            continue;
        // Copied, and the entry updated, before the call is made. A call that adds a timer can
        // reallocate the vector, which leaves `timed` dangling, and one that cancels itself must
        // find its next repetition already set.
        const auto call = timed.call;
        if (timed.period)
            timed.deadline.Extend(*timed.period);
        else
            timed.call = {};
        Guard(call);
    }
    std::erase_if(calls, [](const TimedCall& timed) { return !timed.IsLive(); });
}

} // namespace Quor::Tumbo
