/*
 * Keeps the robot's idle animation and its disabled reactions in step with the repair bracket,
 * from Begin to End. The last bracket entered is the shared state: a change is measured against
 * it, and the get-out, the idle and the reaction lock are chosen by it. Reactions and idle are
 * each held under a fixed key, which is released before a new bracket's choice replaces the old
 * one. While a carried cube is being put down, idle updates are held back.
 */
#include "hub/care/repair/RepairDemeanor.h"

#include "data/needs/NeedsStateManager.h"
#include "robot/HubWorldBase.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/commands/ReactionaryBehaviorEnableGroups.h"

namespace Quor::Tumbo {
namespace {

using namespace ReactionaryBehaviorEnableGroups;
using Trigger = AnimationTrigger;

struct BracketAnimations {
    Trigger getIn, idle, getOut;
};

/// The engine completes the trigger `Count` without playing anything.
BracketAnimations AnimationsOf(NeedBracketId bracket) {
    if (bracket == NeedBracketId::Full)
        return {Trigger::Count, Trigger::RepairIdleFullyRepaired, Trigger::Count};
    if (bracket == NeedBracketId::Critical)
        return {Trigger::RepairFixSevereGetIn, Trigger::RepairFixSevereIdle, Trigger::RepairFixSevereGetOut};
    // Normal and Warning share this set, and so does Count, the value used when no bracket is
    // known.
    return {Trigger::RepairFixMildGetIn, Trigger::RepairFixMildIdle, Trigger::RepairFixMildGetOut};
}

// Indexed by part, so the order must follow RepairablePartId.
constexpr std::array kPartRepaired{Trigger::RepairPartRepaired_Head_Mild, Trigger::RepairPartRepaired_Lift_Mild,
                                   Trigger::RepairPartRepaired_Tread_Mild};

bool IsMild(NeedBracketId bracket) {
    return bracket == NeedBracketId::Normal || bracket == NeedBracketId::Warning;
}

void PlayGetInAnim(IRobot& robot, NeedBracketId bracket, const RobotCallback& callback) {
    robot.SendAnimationTrigger(AnimationsOf(bracket).getIn, callback, QueueActionPosition::AT_END);
}

void PlayGetOutAnim(IRobot& robot, NeedBracketId bracket, const RobotCallback& callback) {
    // Count means that no bracket has been entered, so there is nothing to get out of.
    if (bracket != NeedBracketId::Count)
        robot.SendAnimationTrigger(AnimationsOf(bracket).getOut, callback, QueueActionPosition::AT_END);
}

void SetDisableReactions(IRobot& robot, NeedBracketId bracket) {
    robot.DisableReactionsWithLock(kMinigameId, bracket == NeedBracketId::Critical ? kRepairGameSevereTriggers
                                                                                   : kDefaultMinigameTriggers);
}

void StopFreeplay() {
    if (HubWorldBase* hub = HubWorldBase::Instance())
        hub->StopFreeplay();
}

} // namespace

NeedBracketId RepairDemeanor::PopBracket() {
    NeedsStateManager* needs = NeedsStateManager::Instance();
    return needs ? needs->PopLatestEngineValue(NeedId::Repair).Bracket : NeedBracketId::Count;
}

void RepairDemeanor::Begin() {
    StopFreeplay();
    // Called for its side effect: the reactions and the first animation below depend on the stored
    // bracket.
    UpdateSeverityBracket();
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Callbacks go before the action, so that nobody waiting on the old action hears of its
    // cancellation.
    robot->CancelAllCallbacks();
    robot->CancelAction();
    StopFreeplay();
    SetDisableReactions(*robot, _lastBracketTransitionedInto);

    if (robot->Status(RobotStatusFlag::IS_CARRYING_BLOCK)) {
        // The flag also blocks updates requested from elsewhere, so no idle animation starts
        // before the cube is down.
        _waitForDropCube = true;
        robot->PlaceObjectOnGroundHere({this, &RepairDemeanor::HandleCubeDropped});
    } else if (_lastBracketTransitionedInto == NeedBracketId::Critical) {
        UpdateRobotRepairIdleAnim();
    } else {
        // The bracket is fixed to Normal, so a fully repaired robot gets the mild get-in too; its
        // own entry has none to play.
        PlayGetInAnim(*robot, NeedBracketId::Normal, {this, &RepairDemeanor::UpdateRobotRepairIdleAnim});
    }
}

void RepairDemeanor::End() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return;
    // Each of these would push the idle animation again, with nobody left to remove it.
    robot->CancelCallback({this, &RepairDemeanor::HandleCubeDropped});
    robot->CancelCallback({this, &RepairDemeanor::UpdateRobotRepairIdleAnim});
    robot->CancelCallback({this, &RepairDemeanor::HandlePartRepairedAnimationFinished});

    robot->SetDefaultHeadAndLiftState(false, 0, 0);
    // Must come before the get-out is queued, or it could cancel that as well.
    robot->CancelAction(RobotActionType::PLAY_ANIMATION);
    PlayGetOutAnim(*robot, _lastBracketTransitionedInto, {});
    robot->RemoveIdleAnimation(kNeedsRepairIdleLock);
    if (HubWorldBase* hub = HubWorldBase::Instance())
        hub->StartFreeplay();
    robot->RemoveDisableReactionsLock(kMinigameId);
}

void RepairDemeanor::HandleCubeDropped() {
    // Cleared first, since the update returns early while it is set.
    _waitForDropCube = false;
    UpdateRobotRepairIdleAnim();
}

bool RepairDemeanor::UpdateSeverityBracket() {
    const NeedBracketId bracket = PopBracket();
    const NeedBracketId previous = std::exchange(_lastBracketTransitionedInto, bracket);
    // The new bracket is stored even when this returns false. Normal to Warning is no change, as
    // both look mild; Warning to Critical and Warning to Full are.
    return bracket != previous && !(IsMild(bracket) && IsMild(previous));
}

bool RepairDemeanor::PlaySeverityTransitionIfNecessary(IRobot& robot, const RobotCallback& callback) {
    // Saved before the update overwrites it, because the get-out belongs to the bracket being
    // left.
    const NeedBracketId previous = _lastBracketTransitionedInto;
    // On false the callback has not been used, and the caller has to play something itself if it
    // needs one.
    if (!UpdateSeverityBracket())
        return false;
    PlayGetOutAnim(robot, previous, callback);
    robot.RemoveDisableReactionsLock(kMinigameId);
    SetDisableReactions(robot, _lastBracketTransitionedInto);
    return true;
}

void RepairDemeanor::UpdateRobotRepairIdleAnim() {
    const RobotPtr robot = CurrentRobot();
    if (!robot || _waitForDropCube)
        return;
    // Comes before the idle is chosen, since it refreshes the bracket that the choice rests on.
    PlaySeverityTransitionIfNecessary(*robot, {});
    // Removing the old entry first keeps repeated updates from piling up idle animations under the
    // same lock.
    robot->RemoveIdleAnimation(kNeedsRepairIdleLock);
    robot->PushIdleAnimation(AnimationsOf(_lastBracketTransitionedInto).idle, kNeedsRepairIdleLock);
}

void RepairDemeanor::StopIdling() {
    if (const RobotPtr robot = CurrentRobot()) {
        // The idle goes first, so that it can't take over once the current animation is cancelled.
        robot->RemoveIdleAnimation(kNeedsRepairIdleLock);
        robot->CancelAction(RobotActionType::PLAY_ANIMATION);
    }
}

bool RepairDemeanor::PlayMistake() {
    const RobotPtr robot = CurrentRobot();
    if (!robot)
        return false;
    // Uses the displayed bracket and doesn't pop the latest one, so a mistake leaves the display
    // as it is.
    const NeedBracketId shown = NeedsStateManager::Instance()->GetCurrentDisplayValue(NeedId::Repair).Bracket;
    robot->SendAnimationTrigger(shown == NeedBracketId::Critical ? Trigger::RepairFailSevere : Trigger::RepairFailMild);
    return true;
}

void RepairDemeanor::PlayPartRepairedAnimation(RepairablePartId part, Callback<void()> finished) {
    // Kept in a member so that the robot's callback can be bound to a method, which End is able to
    // cancel by name. A second call replaces the first one's function.
    _partRepairedFinished = std::move(finished);
    const RobotCallback callback{this, &RepairDemeanor::HandlePartRepairedAnimationFinished};
    const RobotPtr robot = CurrentRobot();
    // A get-out takes the place of the part's own animation when the severity changes. Going from
    // Critical to Warning plays the severe get-out, and `finished` follows that; from Warning to
    // Normal the part's animation plays.
    if (!robot)
        callback(false);
    else if (!PlaySeverityTransitionIfNecessary(*robot, callback))
        robot->SendAnimationTrigger(kPartRepaired.at(std::size_t(part)), callback, QueueActionPosition::AT_END);
}

} // namespace Quor::Tumbo
