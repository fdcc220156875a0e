#pragma once

#include "robot/model/RobotTypes.h"

#include <QString>

#include <vector>

namespace Quor::Tumbo {

namespace ExternalInterface {
class RobotCompletedAction;
}

/// The app's side of the engine's action queue: hands out the tags, and keeps each action's callback until the engine
/// reports that tag.
class ActionQueue : public QObject {
public:
    static constexpr IdTag kLastIdTag = 1'000'000;

    /// From 1 to `kLastIdTag`, then from 1 again.
    IdTag GetNextIdTag();
    void Await(IdTag idTag, const RobotCallback& callback);
    void CancelCallback(const RobotCallback& callback);
    void CancelAllCallbacks() { _robotCallbacks.clear(); }

    void ProcessRobotCompletedAction(const ExternalInterface::RobotCompletedAction& message);

private:
    struct RobotCallbackWrapper {
        IdTag idTag;
        RobotCallback callback;
        /// Noted beforehand, since a destroyed owner cannot be asked. Empty unless it is a scene object.
        QString ownerClass;

        void Invoke(bool success) const;
    };

    std::vector<RobotCallbackWrapper> _robotCallbacks;
    IdTag _nextIdTag = 1;
};

} // namespace Quor::Tumbo
