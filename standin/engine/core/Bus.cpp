/*
 * Hands messages and deeds to their subscribers and moves the engine's time forward. Each step of
 * time runs the step handlers first and then the timers that have come due, while reports wait for
 * a separate call.
 */
#include "standin/engine/core/Bus.h"

#include <algorithm>

namespace Quor::Tumbo::Standin {
namespace {

constexpr double kLongestStep = 0.05;
/// A clock that leaps by days is followed in longer steps.
constexpr double kMostSteps = 2000;
/// Sums of frame times fall just short of the whole seconds that they stand for.
constexpr double kRounding = 1e-6;

template <class Handlers, class Key, class Subject>
void CallHandlers(const Handlers& handlers, Key key, const Subject& subject) {
    for (auto [handler, end] = handlers.equal_range(key); handler != end; ++handler)
        handler->second(subject);
}

} // namespace

void Bus::SetConnected(bool connected) {
    if (std::exchange(_connected, connected) == connected)
        return;
    // Timers go before the handlers run, so whatever those set up is not swept away.
    if (!connected)
        std::erase_if(_timers, [](const auto& entry) { return entry.second.needsConnection; });
    for (const Job& job : connected ? _onConnected : _onDisconnected)
        job();
}

void Bus::Dispatch(const MessageGameToEngine& message) {
    CallHandlers(_handlers, message.GetTag(), message);
}

void Bus::Dispatch(const Deed& deed) {
    CallHandlers(_deedHandlers, deed.kind, deed);
}

void Bus::Advance(double seconds, double unixNow) {
    _unixNow = unixNow;
    // Up to 100 seconds the steps last at most 0.05; a leap of 86400 seconds takes steps of 43.2.
    const double longest = std::max(kLongestStep, seconds / kMostSteps);
    while (seconds > 0) {
        const double step = std::min(seconds, longest);
        seconds -= step;
        _now += step;
        for (const auto& handler : _onStep)
            handler(static_cast<float>(step));
        RunDueTimers();
    }
}

void Bus::MakeDueReports() {
    for (Report& report : _reports) {
        if (_connected && report.due <= _now + kRounding) {
            // Counted from now, so missed periods are not made up: period 2, made at 7, is next
            // due at 9.
            report.due = _now + report.period;
            report.make();
        }
    }
}

void Bus::RunDueTimers() {
    // The timer leaves the map before its job runs, so the job may add or remove timers.
    while (!_timers.empty() && _timers.begin()->first <= _now + kRounding)
        _timers.extract(_timers.begin()).mapped().job();
}

} // namespace Quor::Tumbo::Standin
