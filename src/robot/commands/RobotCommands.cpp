/*
 * Cancels queued actions, either by type or by the tag that queueing returned; each method logs
 * and sends one message, and the actions themselves are ended by the engine.
 */
#include "robot/commands/RobotCommands.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/ActionQueueCommands.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo {

void RobotCommands::CancelAction(RobotActionType actionType) {
    Lum::Debug("Robot", Format("CancelAction actionType({0})", actionType));
    Send(ExternalInterface::CancelAction(actionType));
}

void RobotCommands::CancelActionByIdTag(IdTag idTag) {
    Lum::Debug("Robot", Format("CancelActionByIdTag ({0})", idTag));
    Send(ExternalInterface::CancelActionByIdTag(idTag));
}

} // namespace Quor::Tumbo
