#pragma once

#include "messages/actions/RobotActionUnion.h"
#include "messages/shared/ActionEnums.h"
#include "robot/model/RobotModel.h"

namespace Quor::Tumbo {

class EngineLink;

/// What every group of a robot's commands stands on: the model, the way to the engine, and the queue of actions.
///
/// A command is either one message, or an action: something that takes time, waits in the engine's queue, and ends by
/// calling its callback. Neither checks the connection or the range of its arguments.
class RobotCommands : public RobotModel {
public:
    static constexpr QueueActionPosition kNow = QueueActionPosition::NOW;

    template <Plix::MemberOf<ExternalInterface::RobotActionUnion> Action>
    IdTag SendQueueSingleAction(const Action& action, const RobotCallback& callback = {},
                                QueueActionPosition queueActionPosition = kNow, std::uint8_t numRetries = 0) {
        return QueueAction(ExternalInterface::RobotActionUnion(action), callback, queueActionPosition, numRetries);
    }

    /// Several actions as one, in turn or all at once.
    virtual void SendQueueCompoundAction(const std::vector<ExternalInterface::RobotActionUnion>& actions,
                                         const RobotCallback& callback = {},
                                         QueueActionPosition queueActionPosition = kNow, bool isParallel = false) = 0;

    /// The engine ends the cancelled actions, whose callbacks then hear of a failure. `UNKNOWN` means all of them.
    void CancelAction(RobotActionType actionType = RobotActionType::UNKNOWN);
    void CancelActionByIdTag(IdTag idTag);

    /// The actions go on, but nobody hears of their end.
    virtual void CancelCallback(const RobotCallback& callback) = 0;
    virtual void CancelAllCallbacks() = 0;

protected:
    /// Null for a robot without an engine, whose messages go nowhere.
    virtual EngineLink* Link() const = 0;
    virtual IdTag QueueAction(const ExternalInterface::RobotActionUnion& action, const RobotCallback& callback,
                              QueueActionPosition queueActionPosition, std::uint8_t numRetries) = 0;

    // The link is a template parameter only so that this header need not include its header.
    template <class Message, class LinkType = EngineLink>
    void Send(const Message& message) const {
        if (LinkType* link = Link())
            link->Send(message);
    }
};

} // namespace Quor::Tumbo
