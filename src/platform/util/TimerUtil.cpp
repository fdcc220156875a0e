#include "platform/util/TimerUtil.h"

#include <utility>

namespace Quor::Tumbo {

void TimerUtil::TimerThread::Update(float dt) {
    _timer -= dt;
    if (IsComplete())
        _callback();
}

void TimerUtil::TimerThread::Stop(bool runCallback) {
    _timer = -1;
    // Taken out first, so that a callback which stops its own timer, or throws, does not run again.
    const Callback<void()> callback = std::exchange(_callback, {});
    if (runCallback)
        callback();
}

std::shared_ptr<TimerUtil::TimerThread> TimerUtil::Start(float time, Callback<void()> callback,
                                                         const QString& threadId) {
    const QString id = threadId.isEmpty() ? "thread_" + QString::number(_uniqueCounter++) : threadId;
    Stop(id, false);
    return _timerThreads.emplace_back(std::make_shared<TimerThread>(id, time, std::move(callback)));
}

void TimerUtil::Stop(const QString& threadId, bool runCallback) {
    for (const auto& timer : std::vector(_timerThreads)) {
        if (timer->Id() == threadId)
            timer->Stop(runCallback);
    }
}

void TimerUtil::StopAll(bool runCallback) {
    for (const auto& timer : std::vector(_timerThreads))
        timer->Stop(runCallback);
}

void TimerUtil::Update(float dt) {
    // Callbacks only ever append, which leaves the indices still to be visited as they are.
    for (auto i = std::ssize(_timerThreads) - 1; i >= 0; --i) {
        const std::shared_ptr<TimerThread> timer = _timerThreads[i];
        timer->_timer -= dt;
        if (timer->IsComplete()) {
            _timerThreads.erase(_timerThreads.begin() + i);
            timer->Stop(true);
        }
    }
}

} // namespace Quor::Tumbo
