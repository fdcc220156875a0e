#pragma once

#include "platform/core/Callback.h"

#include <QString>
#include <memory>
#include <vector>

namespace Quor::Tumbo {

/// Named countdowns that run only while their owner calls `Update`. A callback may start and stop timers.
class TimerUtil {
public:
    /// One countdown.
    class TimerThread {
    public:
        TimerThread(QString id, float time, Callback<void()> callback)
            : _id(std::move(id)), _timer(time), _callback(std::move(callback)) {}

        const QString& Id() const { return _id; }
        void SetId(QString id) { _id = std::move(id); }
        bool IsComplete() const { return _timer < 0; }

        /// For a countdown that stands alone: runs the callback on every call that ends below zero.
        void Update(float dt);
        void Stop(bool runCallback);
        void OnComplete(Callback<void()> callback) { _callback = std::move(callback); }

    private:
        friend class TimerUtil;

        QString _id;
        float _timer;
        Callback<void()> _callback;
    };

    /// Cancels any timer of the same id. Without an id they are named "thread_0", "thread_1" and so on.
    std::shared_ptr<TimerThread> Start(float time, Callback<void()> callback, const QString& threadId = {});
    void Stop(const QString& threadId, bool runCallback = false);
    void StopAll(bool runCallback = false);

    /// Fires the timers that fall below zero, the newest first.
    void Update(float dt);

private:
    std::vector<std::shared_ptr<TimerThread>> _timerThreads;
    unsigned _uniqueCounter = 0;
};

} // namespace Quor::Tumbo
