/*
 * Matches the engine's completion reports to the callbacks waiting for them. A tag is drawn first,
 * Await stores the callback under it, and the report with that tag removes the entry and runs it
 * once.
 */
#include "robot/actions/ActionQueue.h"

#include "messages/reports/ActionReports.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"

#include <QQuickItem>

namespace Quor::Tumbo {

IdTag ActionQueue::GetNextIdTag() {
    // Returns the old value and stores the next: 1 leaves 2, while 1000000 leaves a remainder of 0
    // and so 1.
    return std::exchange(_nextIdTag, _nextIdTag % kLastIdTag + 1);
}

void ActionQueue::Await(IdTag idTag, const RobotCallback& callback) {
    const auto* item = qobject_cast<const QQuickItem*>(callback.Owner());
    _robotCallbacks.push_back({idTag, callback, item ? ClassName(*item->metaObject()) : QString()});
}

void ActionQueue::CancelCallback(const RobotCallback& callback) {
    // Removes each entry with an equal callback, so one call covers several actions queued with
    // it.
    std::erase_if(_robotCallbacks, [&](const RobotCallbackWrapper& pending) { return pending.callback == callback; });
}

void ActionQueue::ProcessRobotCompletedAction(const ExternalInterface::RobotCompletedAction& message) {
    const bool success = message.result() == ActionResult::SUCCESS;
    Lum::Info("Robot.ActionCallback", Format("Type = {0} success = {1}", message.actionType(), success));

    const auto found = std::ranges::find(_robotCallbacks, message.idTag(), &RobotCallbackWrapper::idTag);
    // Not an error: the callback may have been cancelled while the action was running.
    if (found == _robotCallbacks.end())
        return;
    // Moved out and erased before the call, because a callback may queue or cancel actions.
    // Robot's back-off does so, and the change to the vector would invalidate a reference into it.
    const RobotCallbackWrapper completed = std::move(*found);
    _robotCallbacks.erase(found);
    completed.Invoke(success);
}

void ActionQueue::RobotCallbackWrapper::Invoke(bool success) const {
    // An owner that is gone makes the callback false. That is logged if the owner was a scene
    // object; otherwise the result is dropped silently.
    if (callback)
        callback(success);
    else if (!ownerClass.isEmpty())
        Lum::Error("RobotCallbackWrapper", "Tried to invoke callback on destroyed object of type " + ownerClass);
}

} // namespace Quor::Tumbo
