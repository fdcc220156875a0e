/*
 * Turns calls about activities, behaviors, reactions, sparks and unlocks into messages and hands
 * them to Send. No method returns an answer from the engine. Two things are remembered on this
 * side: the current spark in _facts, and whether SDK mode is on, which keeps enter and exit
 * messages from repeating. Requests for a game, a trick or a spark travel inside a
 * BehaviorManagerMessage.
 */
#include "robot/commands/RobotBehaviors.h"

#include "engine/link/EngineLink.h"
#include "messages/commands/BehaviorCommands.h"
#include "messages/commands/ModeCommands.h"
#include "messages/commands/ProgressCommands.h"
#include "platform/core/Lum.h"
#include "platform/text/Format.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"

namespace Quor::Tumbo {

namespace {

// Wraps twice: the request goes into the union, and the union into the message. Request must
// therefore be a type from which the union can be built.
template <class Request>
ExternalInterface::BehaviorManagerMessage ManagerMessageOf(const Request& request) {
    return ExternalInterface::BehaviorManagerMessage(ExternalInterface::BehaviorManagerMessageUnion(request));
}

} // namespace

void RobotBehaviors::ActivateHighLevelActivity(HighLevelActivity activityType) {
    Lum::Debug("Robot", Format("ActivateBehaviorChooser: {0}", activityType));
    Send(ExternalInterface::ActivateHighLevelActivity(activityType));
}

void RobotBehaviors::SetEnableFreeplayActivity(bool enable) {
    // Disabling sends two messages, the Selection activity and then the Wait behavior; enabling
    // sends just the activity.
    ActivateHighLevelActivity(enable ? HighLevelActivity::Freeplay : HighLevelActivity::Selection);
    if (!enable)
        ExecuteBehaviorByExecutableType(ExecutableBehaviorType::Wait);
}

void RobotBehaviors::ExecuteBehaviorByExecutableType(ExecutableBehaviorType type, int numTimesToExecute) {
    Lum::Debug("Robot", Format("Execute Behavior {0}", type));
    // The lift load test is made runnable first, so this message must go ahead of the one that
    // executes it.
    if (type == ExecutableBehaviorType::LiftLoadTest)
        Send(ExternalInterface::SetLiftLoadTestAsRunnable());
    Send(ExternalInterface::ExecuteBehaviorByExecutableType(type, numTimesToExecute));
}

void RobotBehaviors::ExecuteBehaviorByID(BehaviorID behaviorID, int numTimesToExecute) {
    Lum::Debug("Robot", Format("Execute Behavior By Name{0}", behaviorID));
    // The test can be asked for by id as well as by type, so both ways need this step.
    if (behaviorID == BehaviorID::LiftLoadTest)
        Send(ExternalInterface::SetLiftLoadTestAsRunnable());
    Send(ExternalInterface::ExecuteBehaviorByID(behaviorID, numTimesToExecute));
}

void RobotBehaviors::RequestAllBehaviorsList() {
    Lum::Debug("Robot", "Requested Chooser Behavior List");
    Send(ExternalInterface::RequestAllBehaviorsList());
}

void RobotBehaviors::ExecuteReactionTrigger(const ReactionTriggerToBehavior& reactionTrigger) {
    Lum::Debug("Robot",
               Format("ActivateReactionChooser: {0} {1}", reactionTrigger.trigger(), reactionTrigger.behaviorID()));
    Send(ExternalInterface::ExecuteReactionTrigger(reactionTrigger));
}

void RobotBehaviors::RequestReactionTriggerMap() {
    Lum::Debug("Robot", "Requested Reaction Trigger Map");
    Send(ExternalInterface::RequestReactionTriggerMap());
}

void RobotBehaviors::DisableReactionsWithLock(const QString& id, const AllTriggersConsidered& triggerFlags) {
    // The id is encoded as UTF-8 here and in RemoveDisableReactionsLock alike, so equal ids give
    // equal strings.
    Send(ExternalInterface::DisableReactionsWithLock(id.toStdString(), triggerFlags));
}

void RobotBehaviors::DisableAllReactionsWithLock(const QString& id) {
    DisableReactionsWithLock(id, ReactionaryBehaviorEnableGroups::kAllTriggers);
}

void RobotBehaviors::RemoveDisableReactionsLock(const QString& id) {
    Send(ExternalInterface::RemoveDisableReactionsLock(id.toStdString()));
}

void RobotBehaviors::RequestRandomGame() {
    // The request names no game, so the choice is not made here.
    Send(ManagerMessageOf(ExternalInterface::PlayAGameRequest()));
}

void RobotBehaviors::DoRandomSpark() {
    Send(ManagerMessageOf(ExternalInterface::DoATrickRequest()));
}

// Changes only what this side remembers; it is EnableSparkUnlock that also tells the engine.
void RobotBehaviors::SetCurrentSpark(UnlockId id) {
    // UnlockId::Count means no spark. It is stored like any other id, so sparkUnlockId names a
    // spark only while isSparked is true.
    _facts.isSparked = id != UnlockId::Count;
    _facts.sparkUnlockId = id;
}

void RobotBehaviors::EnableSparkUnlock(UnlockId id) {
    // The facts change before the message goes out and wait for no reply. With UnlockId::Count
    // they are cleared, and ActivateSpark is sent all the same.
    SetCurrentSpark(id);
    Send(ManagerMessageOf(ExternalInterface::ActivateSpark(id)));
}

void RobotBehaviors::SetSparkedMusicState(AudioMetaData::SwitchState::Sparked sparkedState) {
    Send(ExternalInterface::SetSparkedMusicState(sparkedState));
}

void RobotBehaviors::RequestSetUnlock(UnlockId unlockID, bool unlocked) {
    // Nothing is recorded here; this only asks for the change.
    Send(ExternalInterface::RequestSetUnlock(unlockID, unlocked));
}

void RobotBehaviors::EnableDroneMode(bool enable) {
    // Unlike SDK mode, no flag is kept, so a repeated call sends again.
    Send(ExternalInterface::EnableDroneMode(enable));
}

void RobotBehaviors::EnterSDKMode(bool isExternalSdkMode) {
    // The exchange sets the flag and returns its old value, so only the first call sends. After
    // EnterSDKMode(false), a call with true sends nothing until ExitSDKMode has run.
    if (!std::exchange(_isInSdkMode, true))
        Send(ExternalInterface::EnterSdkMode(isExternalSdkMode));
}

void RobotBehaviors::ExitSDKMode(bool isExternalSdkMode, bool isEduMode) {
    // Sends only when SDK mode was entered before, so a screen may call this without knowing
    // whether it was.
    if (std::exchange(_isInSdkMode, false))
        Send(ExternalInterface::ExitSdkMode(isExternalSdkMode, isEduMode));
}

} // namespace Quor::Tumbo
