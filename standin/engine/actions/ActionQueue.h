#pragma once

#include "standin/engine/actions/ActionPlanner.h"

#include <deque>

namespace Quor::Tumbo::Standin {

/// Runs the app's actions in order. Each ends in exactly one `RobotCompletedAction`, unless the robot disconnects.
class ActionQueue {
public:
    ActionQueue(Bus& bus, ActionPlanner& planner, Body& body);

    int32_t Count() const { return static_cast<int32_t>(_queue.size() + _parallel.size()); }
    /// Whether the app has the robot busy. Actions that run beside the queue leave it free.
    bool Busy() const { return !_queue.empty(); }

private:
    struct Action {
        uint32_t idTag;
        Plan plan;
    };

    void AddCompound(const QueueCompoundAction& request);
    void Add(Action action, QueueActionPosition position);
    void CancelIf(const std::function<bool(const Action&)>& chosen);
    /// True when the action has ended.
    bool Step(Action& action, float seconds);
    void Complete(const Action& action, ActionResult result);

    Bus& _bus;
    ActionPlanner& _planner;
    Body& _body;
    std::deque<Action> _queue;
    std::deque<Action> _parallel;
};

} // namespace Quor::Tumbo::Standin
