#pragma once

#include "robot/model/RobotTypes.h"

#include <vector>

namespace Quor::Tumbo {

/// The simulated robot's actions in progress. Each is only a callback that hears of success when its time is up.
class MockCompletions {
public:
    void Queue(float delay, const RobotCallback& callback);
    void Cancel(const RobotCallback& callback);
    void CancelAll() { _pending.clear(); }

    /// The newest first. What a callback cancels is not called, and what it queues waits for the next time.
    void CompleteDue();

private:
    struct Pending {
        std::uint64_t serial;
        float callbackTime;
        RobotCallback callback;
    };

    std::vector<Pending> _pending;
    std::uint64_t _nextSerial = 0;
};

} // namespace Quor::Tumbo
