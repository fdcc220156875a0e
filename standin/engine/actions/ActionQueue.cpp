/*
 * Takes the app's queue and cancel requests from the bus, has the planner turn them into tasks,
 * and steps those tasks as time passes. The queue runs only its front action, while each parallel
 * one advances on every step. An action that ends, is cancelled or is refused goes through
 * Complete, which reports it to the app; a disconnect drops actions unreported. Complete removes
 * nothing, so its callers erase the action afterwards.
 */
#include "standin/engine/actions/ActionQueue.h"

#include "messages/commands/ActionQueueCommands.h"
#include "messages/reports/ActionReports.h"
#include "standin/engine/link/Diagnostics.h"

namespace Quor::Tumbo::Standin {

ActionQueue::ActionQueue(Bus& bus, ActionPlanner& planner, Body& body) : _bus(bus), _planner(planner), _body(body) {
    bus.On<QueueSingleAction>([this](const auto& request) {
        Plan plan = _planner.PlanFor(request.action());
        plan.task = _planner.WithFault("QueueSingleAction", std::move(plan.task));
        Add({request.idTag(), std::move(plan)}, request.position());
    });
    bus.On(this, &ActionQueue::AddCompound);
    bus.On<CancelAction>([this](const CancelAction& cancel) {
        const RobotActionType type = cancel.actionType();
        // UNKNOWN matches every action. A compound is matched by its own type, as the types of its
        // parts are not kept.
        CancelIf([=](const Action& action) { return type == RobotActionType::UNKNOWN || type == action.plan.type; });
    });
    bus.On<CancelActionByIdTag>(
        [this](const auto& cancel) { CancelIf([&](const Action& action) { return action.idTag == cancel.idTag(); }); });
    bus.OnStep([this](float seconds) {
        // The parallel ones first, so that a completion of the queue reports all that the robot is busy with.
        _body.ClearMarks();
        for (auto action = _parallel.begin(); action != _parallel.end();)
            action = Step(*action, seconds) ? _parallel.erase(action) : action + 1;
        // When the front action ends, its successor starts on the next step, not in this one.
        if (!_queue.empty() && Step(_queue.front(), seconds))
            _queue.pop_front();
    });
    // Without a word: the app's next robot numbers its actions from 1 again.
    bus.OnDisconnected([this] {
        _queue.clear();
        _parallel.clear();
    });
}

// Keeps only the tasks of the parts, so the app gets one completion for the whole, and a fault
// applies to the whole rather than to a part.
void ActionQueue::AddCompound(const QueueCompoundAction& request) {
    std::vector<Task> tasks;
    for (const RobotActionUnion& action : request.actions())
        tasks.push_back(_planner.PlanFor(action).task);
    Task all = request.parallel() ? Together(std::move(tasks)) : InTurn(std::move(tasks));
    Add({request.idTag(), {RobotActionType::COMPOUND, _planner.WithFault("QueueCompoundAction", std::move(all))}},
        request.position());
}

void ActionQueue::Add(Action action, QueueActionPosition position) {
    using enum QueueActionPosition;
    if (!_bus.Connected())
        return Complete(action, ActionResult::SEND_MESSAGE_TO_ROBOT_FAILED);
    if (position == IN_PARALLEL)
        return _parallel.push_back(std::move(action));

    // NOW ends just the front action, if there is one: with three queued, one is cancelled and the
    // new one goes in before the other two.
    const size_t displaced = position == NOW_AND_CLEAR_REMAINING ? _queue.size() : position == NOW && Busy();
    for (size_t i = 0; i < displaced; ++i) {
        Complete(_queue.front(), ActionResult::CANCELLED_WHILE_RUNNING);
        _queue.pop_front();
    }
    // NEXT goes in behind the running action, at 1, or at 0 when the queue is empty.
    const size_t place = position == AT_END ? _queue.size() : position == NEXT && Busy();
    _queue.insert(_queue.begin() + place, std::move(action));
}

// Asks `chosen` twice about an action, first to report and then to erase, so its answer must not
// change in between.
void ActionQueue::CancelIf(const std::function<bool(const Action&)>& chosen) {
    for (std::deque<Action>* actions : {&_queue, &_parallel}) {
        for (const Action& action : *actions) {
            if (chosen(action))
                Complete(action, ActionResult::CANCELLED_WHILE_RUNNING);
        }
        std::erase_if(*actions, chosen);
    }
}

bool ActionQueue::Step(Action& action, float seconds) {
    const std::optional<ActionResult> result = action.plan.task(seconds);
    if (result)
        Complete(action, *result);
    return result.has_value();
}

void ActionQueue::Complete(const Action& action, ActionResult result) {
    // The app's callback decides by the robot's state, so that must be up to date.
    _body.SendState();
    // A cancelled action is the app's choice; any other failure is worth a look.
    const bool isFine = result == ActionResult::SUCCESS || result == ActionResult::CANCELLED_WHILE_RUNNING;
    Diagnostics::Log(_bus, isFine ? "Info" : "Warn",
                     "Action " + Plix::EnumName(action.plan.type) + " ended: " + Plix::EnumName(result));
    _bus.Send(
        RobotCompletedAction(action.idTag, action.plan.type, result, {}, ActionCompletedUnion(DefaultCompleted())));
}

} // namespace Quor::Tumbo::Standin
