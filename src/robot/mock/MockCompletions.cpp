/*
 * Holds callbacks with their due times and calls those that have passed with success, in passes
 * started from outside.
 */
#include "robot/mock/MockCompletions.h"

#include "platform/core/Time.h"

namespace Quor::Tumbo {

void MockCompletions::Queue(float delay, const RobotCallback& callback) {
    if (callback)
        _pending.push_back({_nextSerial++, Time::Now() + delay, callback});
}

void MockCompletions::Cancel(const RobotCallback& callback) {
    // Captured by copy, since erasing moves entries and the argument might refer to one.
    std::erase_if(_pending, [callback](const Pending& pending) { return pending.callback == callback; });
}

void MockCompletions::CompleteDue() {
    const auto isDue = [now = Time::Now(), firstNew = _nextSerial](const Pending& pending) {
        return pending.serial < firstNew && now > pending.callbackTime;
    };
    // Searched afresh each time, since a callback may change the list.
    for (;;) {
        const auto due = std::find_if(_pending.rbegin(), _pending.rend(), isDue);
        if (due == _pending.rend())
            return;
        // Copied and erased before the call, so the callback may queue or cancel freely.
        const RobotCallback callback = due->callback;
        _pending.erase(std::next(due).base());
        callback(true);
    }
}

} // namespace Quor::Tumbo
