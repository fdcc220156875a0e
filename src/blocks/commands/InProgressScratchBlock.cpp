/*
 * Follows a command from its request to its answer. A block holds the number of the page's promise
 * and the kind and tag of its robot action, and stays in use until a callback, a sighting, a tap,
 * a pool update or a cancel ends it. Its release resolves the promise, removes its subscriptions
 * and puts it back in the pool for another request, so it needs Init before it serves again. The
 * pool guards its lists with a recursive lock, because blocks release themselves while the pool is
 * walking through them.
 */
#include "blocks/commands/InProgressScratchBlock.h"

#include "blocks/game/BlockyardGame.h"
#include "messages/reports/VisionReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/TumboUtil.h"
#include "robot/audio/GameAudioClient.h"
#include "robot/faces/Face.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {

using namespace ExternalInterface;

namespace {

// Null when there is no engine manager or no current robot, which can happen while a block is
// waiting, so the result is tested before use.
RobotPtr LinkedRobot() {
    return RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr;
}

bool IsCubeType(ObjectType type) {
    return type == ObjectType::Block_LIGHTCUBE1 || type == ObjectType::Block_LIGHTCUBE2 ||
           type == ObjectType::Block_LIGHTCUBE3;
}

} // namespace

// The block.

void InProgressScratchBlock::Init(int requestId, BlockyardGame* game, ActionType actionType, IdTag actionIdTag) {
    // An id below 0 stands for no open promise, which is how ResolveRequestPromise reads it.
    _RequestId = requestId;
    _BlockyardGame = game;
    _ActionType = actionType;
    _ActionIdTag = actionIdTag;
    _WaitingOnActionType = ActionType::Count;
    _UpdateMethod = nullptr;
    _AudioPlayID = kInvalidAudioPlayID;
}

// Replaces the kind and tag together; an action stored before is not cancelled by this.
void InProgressScratchBlock::SetActionData(ActionType actionType, IdTag actionIdTag) {
    _ActionType = actionType;
    _ActionIdTag = actionIdTag;
}

bool InProgressScratchBlock::MatchesActionType(ActionType kind) const {
    // A Lift block matches Lift and All but not Drive. A block without an action has the kind
    // Count and is left out of All.
    return _ActionType == kind || (kind == ActionType::All && _ActionType != ActionType::Count);
}

void InProgressScratchBlock::ResolveRequestPromise() {
    if (_RequestId < 0)
        return;
    // The id is taken out before the script runs, so the promise is resolved once:
    // AnswerAndRelease resolves it and the release then tries again, but finds -1.
    const int requestId = std::exchange(_RequestId, -1);
    if (_BlockyardGame)
        _BlockyardGame->EvaluateJS(QString("window.resolveCommands[%1]();").arg(requestId));
}

void InProgressScratchBlock::ReleaseFromPool() {
    InProgressScratchBlockPool::ReleaseInProgressScratchBlock(this);
}

void InProgressScratchBlock::OnReleased() {
    // Must come first, while the game pointer is still set. It also means that a cancelled block
    // resolves its promise, so the page does not go on waiting for it.
    ResolveRequestPromise();
    RemoveAllCallbacks();
    _BlockyardGame = nullptr;
    _ActionIdTag = 0;
    _UpdateMethod = nullptr;
    _RequestId = -1;
    _ActionType = ActionType::Count;
    _WaitingOnActionType = ActionType::Count;
    _AudioPlayID = kInvalidAudioPlayID;
}

void InProgressScratchBlock::RemoveAllCallbacks() {
    // The block will be reused, so a subscription left behind would let an old event answer
    // somebody else's request. The list must cover the handlers that the wait commands subscribe.
    if (RobotEngineManager* link = RobotEngineManager::Instance()) {
        link->RemoveCallback<ExternalInterface::RobotObservedFace>({this, &InProgressScratchBlock::RobotObservedFace});
        link->RemoveCallback<ExternalInterface::RobotObservedFace>(
            {this, &InProgressScratchBlock::RobotObservedHappyFace});
        link->RemoveCallback<ExternalInterface::RobotObservedFace>(
            {this, &InProgressScratchBlock::RobotObservedSadFace});
        link->RemoveCallback<ExternalInterface::RobotObservedObject>(
            {this, &InProgressScratchBlock::RobotObservedObject});
    }
    LightCube::TappedAction -= Callback<void(int, int, float)>{this, &InProgressScratchBlock::CubeTapped};
    // Needs the play id, which is why OnReleased resets it after this call and not before.
    if (_AudioPlayID != kInvalidAudioPlayID) {
        GameAudioClient::UnregisterCallbackHandler(_AudioPlayID);
        _AudioPlayID = kInvalidAudioPlayID;
    }
    // Drops the callbacks of robot actions still under way; one that ended later would otherwise
    // release the block while it serves another request.
    if (const RobotPtr robot = LinkedRobot()) {
        robot->CancelCallback({this, &InProgressScratchBlock::VerticalOnAnimationComplete});
        robot->CancelCallback({this, &InProgressScratchBlock::NeutralFaceThenAdvanceToNextBlock});
        robot->CancelCallback({this, &InProgressScratchBlock::CompletedTurn});
        robot->CancelCallback({this, &InProgressScratchBlock::AdvanceToNextBlock});
        robot->CancelCallback({this, &InProgressScratchBlock::DockWithCube});
        robot->CancelCallback({this, &InProgressScratchBlock::FinishDockWithCube});
    }
}

void InProgressScratchBlock::SetWaitOnAction(ActionType kind) {
    Lum::Info("Blockyard.SetWaitOnAction", "actionType = " + EnumName(kind));
    // Nothing is answered yet: from now on, DoUpdate runs this check at each update of the pool.
    _UpdateMethod = &InProgressScratchBlock::WaitOnActions;
    _WaitingOnActionType = kind;
}

void InProgressScratchBlock::WaitOnActions() {
    // The waiting block is in use as well. It does not hold itself up because its own kind is
    // Count; with a matching action it would wait for itself.
    if (!InProgressScratchBlockPool::AreAnyActionsInProgress(_WaitingOnActionType))
        AnswerAndRelease();
}

void InProgressScratchBlock::CancelAction() {
    Lum::Info("Blockyard.CancelAction", "actionType = " + EnumName(_ActionType));
    // Comes before the release, which sets the tag to 0.
    if (const RobotPtr robot = LinkedRobot())
        robot->CancelActionByIdTag(_ActionIdTag);
    ReleaseFromPool();
}

void InProgressScratchBlock::DoUpdate() {
    // Blocks that wait for a callback have no update method, so an update passes over them.
    if (_UpdateMethod)
        (this->*_UpdateMethod)();
}

void InProgressScratchBlock::AnswerAndRelease() {
    ResolveRequestPromise();
    ReleaseFromPool();
}

// The outcome is ignored: a movement that failed also lets the program go on to its next block.
void InProgressScratchBlock::AdvanceToNextBlock(bool /*success*/) {
    AnswerAndRelease();
}

void InProgressScratchBlock::CompletedTurn(bool /*success*/) {
    AnswerAndRelease();
}

void InProgressScratchBlock::AudioPlaySoundCompleted(const CallbackInfo& /*info*/) {
    _AudioPlayID = kInvalidAudioPlayID; // Its play has ended: there is nothing to unregister.
    AnswerAndRelease();
}

void InProgressScratchBlock::PlayAnimationThenAnswer(AnimationTrigger trigger, QueueActionPosition position) {
    // The new tag replaces that of the finished action while the kind stays, so a cancel now
    // reaches the animation. Without a robot nothing starts and the block is not answered, so
    // callers test for one first.
    if (const RobotPtr robot = LinkedRobot())
        _ActionIdTag = robot->SendAnimationTrigger(trigger, {this, &InProgressScratchBlock::AdvanceToNextBlock},
                                                   position, true, false, false, false, 1);
}

// After a successful animation the neutral face is played before the answer; a failure is answered
// at once.
void InProgressScratchBlock::VerticalOnAnimationComplete(bool success) {
    if (!LinkedRobot() || !success)
        return AnswerAndRelease();
    PlayAnimationThenAnswer(AnimationTrigger::NeutralFace, QueueActionPosition::IN_PARALLEL);
}

void InProgressScratchBlock::NeutralFaceThenAdvanceToNextBlock(bool success) {
    if (!LinkedRobot() || !success)
        return AnswerAndRelease();
    // The same sequence as VerticalOnAnimationComplete, except that the neutral face is queued to
    // play now and not in parallel.
    PlayAnimationThenAnswer(AnimationTrigger::NeutralFace, QueueActionPosition::NOW);
}

void InProgressScratchBlock::RobotObservedFace(const ExternalInterface::RobotObservedFace& /*message*/) {
    AnswerAndRelease(); // The release unsubscribes it.
}

void InProgressScratchBlock::RobotObservedHappyFace(const ExternalInterface::RobotObservedFace& message) {
    // Another expression leaves the block subscribed, so it goes on waiting for the next sighting.
    if (message.expression() == Vision::FacialExpression::Happiness)
        AnswerAndRelease();
}

void InProgressScratchBlock::RobotObservedSadFace(const ExternalInterface::RobotObservedFace& message) {
    const auto expression = message.expression();
    // Anger counts as sad too. The expression's own score must also be above FaceIsSad; a score
    // equal to it is not enough. The happy check has no such threshold.
    if ((expression == Vision::FacialExpression::Sadness || expression == Vision::FacialExpression::Anger) &&
        message.expressionValues()[std::size_t(expression)] > BlockyardGame::FaceIsSad)
        AnswerAndRelease();
}

void InProgressScratchBlock::RobotObservedObject(const ExternalInterface::RobotObservedObject& /*message*/) {
    AnswerAndRelease();
}

void InProgressScratchBlock::CubeTapped(int /*id*/, int /*tappedTimes*/, float /*timeStamp*/) {
    AnswerAndRelease();
}

// The second step of docking, called when the head movement or the short wait that replaces it has
// ended.
void InProgressScratchBlock::DockWithCube(bool headAngleActionSucceeded) {
    if (!headAngleActionSucceeded) {
        Lum::Warn("DockWithCube.HeadAngleActionFailed", "");
        return FinishDockWithCube(false);
    }
    const LightCubePtr cube = GetMostRecentlySeenCube();
    if (!cube) {
        Lum::Warn("DockWithCube.NoVisibleCube", "NumVisionFramesSinceLastSeen = -1");
        return FinishDockWithCube(false);
    }
    // A cube last seen 29 frames ago is still used; at 30 the docking fails.
    if (cube->NumVisionFramesSinceLastSeen() > 29) {
        Lum::Warn("DockWithCube.NoVisibleCube",
                  QString("NumVisionFramesSinceLastSeen = %1").arg(cube->NumVisionFramesSinceLastSeen()));
        return FinishDockWithCube(false);
    }
    if (const RobotPtr robot = LinkedRobot()) {
        // The alignment's tag replaces that of the first step, so that CancelAction stops what is
        // running now.
        _ActionIdTag = robot->AlignWithObject(cube, 0, {this, &InProgressScratchBlock::FinishDockWithCube}, false, true,
                                              0, AlignmentType::LIFT_PLATE, QueueActionPosition::NOW, 2);
        return;
    }
    FinishDockWithCube(false);
}

void InProgressScratchBlock::FinishDockWithCube(bool success) {
    // With a robot present, a failure is first shown by an animation, whose end answers the block;
    // the other cases are answered straight away.
    if (!LinkedRobot() || success)
        return AnswerAndRelease();
    PlayAnimationThenAnswer(AnimationTrigger::FrustratedByFailureMajor, QueueActionPosition::IN_PARALLEL);
}

FacePtr InProgressScratchBlock::GetMostRecentlySeenFace() {
    const RobotPtr robot = LinkedRobot();
    if (!robot)
        return nullptr;
    // The first face in view wins at once. Otherwise the one seen most recently is taken, and a
    // tie keeps the earlier: counts of 12, 5 and 5 give the second face. With no faces the result
    // is null.
    FacePtr best;
    for (const FacePtr& face : robot->Faces()) {
        if (face->IsInFieldOfView())
            return face;
        if (!best || face->NumVisionFramesSinceLastSeen() < best->NumVisionFramesSinceLastSeen())
            best = face;
    }
    return best;
}

LightCubePtr InProgressScratchBlock::GetMostRecentlySeenCube() {
    const RobotPtr robot = LinkedRobot();
    if (!robot)
        return nullptr;
    LightCubePtr best;
    for (const auto& [id, cube] : robot->LightCubes()) {
        if (cube->IsInFieldOfView())
            return cube;
        if (!best || cube->NumVisionFramesSinceLastSeen() < best->NumVisionFramesSinceLastSeen())
            best = cube;
    }
    // Reached when none of the robot's light cubes is in view: a known object may still be a cube
    // in view, or one seen more recently than the best so far.
    for (const auto& [id, object] : robot->KnownObjects()) {
        if (!IsCubeType(object->ObjectType()))
            continue;
        // With the best at 12 frames, an object at 8 replaces it and one at 12 does not.
        if (object->IsInFieldOfView() || !best ||
            object->NumVisionFramesSinceLastSeen() < best->NumVisionFramesSinceLastSeen()) {
            // An object with a cube's type need not be a LightCube itself. The robot's cube of
            // that type is then used, and if there is none the object is skipped and the best so
            // far stays.
            LightCubePtr cube = std::dynamic_pointer_cast<LightCube>(object);
            if (!cube)
                cube = robot->GetLightCubeWithObjectType(object->ObjectType());
            if (!cube)
                continue;
            if (object->IsInFieldOfView())
                return cube;
            best = cube;
        }
    }
    return best;
}

// The pool.

namespace {

/// The run's blocks: a block that is still waiting when the run ends goes with it.
struct Blocks {
    // Recursive because UpdateBlocks and CancelActionsOfType hold it while blocks release
    // themselves, which locks it again on the same thread.
    std::recursive_mutex lock;
    // The two lists hold plain pointers to blocks that the created list owns; taking one out of a
    // list does not destroy it.
    std::vector<InProgressScratchBlock*> available;
    std::vector<InProgressScratchBlock*> inUse;
    /// Kept for the rest of the run: the pool only grows.
    std::vector<std::unique_ptr<InProgressScratchBlock>> created;
};

Blocks& Pool() {
    return Runtime::Service<Blocks>();
}

} // namespace

std::recursive_mutex& InProgressScratchBlockPool::Lock() {
    return Pool().lock;
}

std::vector<InProgressScratchBlock*>& InProgressScratchBlockPool::Available() {
    return Pool().available;
}

std::vector<InProgressScratchBlock*>& InProgressScratchBlockPool::InUse() {
    return Pool().inUse;
}

InProgressScratchBlock* InProgressScratchBlockPool::GetInProgressScratchBlock() {
    const std::lock_guard guard(Lock());
    InProgressScratchBlock* block = nullptr;
    if (Available().empty()) {
        // A new block is made when no free one is left, so there is no upper limit on blocks in
        // use.
        block = Pool().created.emplace_back(std::make_unique<InProgressScratchBlock>()).get();
    } else {
        // The block that has been free longest is taken, since released ones join at the end.
        block = Available().front();
        Available().erase(Available().begin());
    }
    InUse().push_back(block);
    return block;
}

void InProgressScratchBlockPool::ReleaseInProgressScratchBlock(InProgressScratchBlock* block) {
    // Cleared while it is still listed as in use, so the pool cannot hand it out again before its
    // callbacks are gone.
    block->OnReleased();
    const std::lock_guard guard(Lock());
    const auto found = std::ranges::find(InUse(), block);
    if (found == InUse().end())
        return; // Released already, by a handler that the release itself ran.
    InUse().erase(found);
    Available().push_back(block);
}

// Resolves the open promises and drops the tags, but does not cancel the robot actions behind
// them.
void InProgressScratchBlockPool::ReleaseAllInUse() {
    const std::lock_guard guard(Lock());
    while (!InUse().empty()) {
        InProgressScratchBlock* block = InUse().front();
        // Taken out before OnReleased, so a release of the same block from within finds it gone
        // and does not add it to the free list twice. The front is read anew each time because the
        // list may change meanwhile.
        InUse().erase(InUse().begin());
        block->OnReleased();
        Available().push_back(block);
    }
}

void InProgressScratchBlockPool::UpdateBlocks() {
    const std::lock_guard guard(Lock());
    // The index stays put when a block releases itself, because the next one moves into its place:
    // in A, B, C, when B leaves at index 1, C is there for the next turn. Blocks added meanwhile
    // are at the end and get their update too.
    for (std::size_t i = 0; i < InUse().size();) {
        const std::size_t before = InUse().size();
        InProgressScratchBlock* block = InUse()[i];
        block->DoUpdate();
        const std::size_t after = InUse().size();
        if (after == before)
            ++i;
        else if (after + 1 != before)
            Lum::Error("Blockyard.UpdateBlocks.BadCountChange", QString("From %1 to %2").arg(before).arg(after));
    }
}

bool InProgressScratchBlockPool::AreAnyActionsInProgress(ActionType kind) {
    const std::lock_guard guard(Lock());
    return std::ranges::any_of(InUse(), [&](const auto* block) { return block->MatchesActionType(kind); });
}

void InProgressScratchBlockPool::CancelActionsOfType(ActionType kind) {
    const std::lock_guard guard(Lock());
    // Uses the same walk: the index moves on past blocks that do not match, and stays where a
    // cancelled one left the list.
    for (std::size_t i = 0; i < InUse().size();) {
        if (InUse()[i]->MatchesActionType(kind))
            InUse()[i]->CancelAction(); // Releases it, which takes it out of the list.
        else
            ++i;
    }
}

std::size_t InProgressScratchBlockPool::InUseCount() {
    const std::lock_guard guard(Lock());
    return InUse().size();
}

std::size_t InProgressScratchBlockPool::PoolSize() {
    const std::lock_guard guard(Lock());
    // Free and used blocks together, which is the number made so far.
    return InUse().size() + Available().size();
}

} // namespace Quor::Tumbo
