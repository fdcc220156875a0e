#pragma once

#include "platform/text/EnumNames.h"
#include "robot/IRobot.h"
#include "robot/audio/CallbackInfo.h"

#include <QObject>
#include <QPointer>

#include <mutex>
#include <vector>

namespace Quor::Tumbo {

class BlockyardGame;
class LightCube;

namespace ExternalInterface {
class RobotObservedFace;
class RobotObservedObject;
} // namespace ExternalInterface

/// The kind of robot action that a block holds or waits for; `Count` is none, `All` only a filter.
enum class ActionType { Drive, Head, Lift, Say, Anim, Count, All };
TUMBO_ENUM_NAMES(ActionType, Drive, Head, Lift, Say, Anim, Count, All)

/// One block request of the page while the robot carries it out: it answers the page's promise exactly once, and
/// remembers the action it holds so that later blocks can wait for it or cancel it. Blocks are pooled.
class InProgressScratchBlock : public QObject {
public:
    using ScratchBlockUpdate = void (InProgressScratchBlock::*)();
    static constexpr std::uint16_t kInvalidAudioPlayID = 0;

    void Init(int requestId, BlockyardGame* game, ActionType actionType, IdTag actionIdTag);
    void SetActionData(ActionType actionType, IdTag actionIdTag);
    void SetAudioPlayID(std::uint16_t audioPlayID) { _AudioPlayID = audioPlayID; }
    bool MatchesActionType(ActionType kind) const;
    bool HasActiveRequestPromise() const { return _RequestId >= 0; }
    void ResolveRequestPromise();
    void ReleaseFromPool();
    void OnReleased();
    void RemoveAllCallbacks();
    void SetWaitOnAction(ActionType kind);
    void CancelAction();
    void DoUpdate();

    // Completion handlers.
    void AdvanceToNextBlock(bool success);
    void CompletedTurn(bool success);
    void AudioPlaySoundCompleted(const CallbackInfo& info);
    void VerticalOnAnimationComplete(bool success);
    void NeutralFaceThenAdvanceToNextBlock(bool success);
    void RobotObservedFace(const ExternalInterface::RobotObservedFace& message);
    void RobotObservedHappyFace(const ExternalInterface::RobotObservedFace& message);
    void RobotObservedSadFace(const ExternalInterface::RobotObservedFace& message);
    void RobotObservedObject(const ExternalInterface::RobotObservedObject& message);
    void CubeTapped(int id, int tappedTimes, float timeStamp);
    void DockWithCube(bool headAngleActionSucceeded);
    void FinishDockWithCube(bool success);

    /// The face in view, else the one seen fewest frames ago.
    static FacePtr GetMostRecentlySeenFace();
    static LightCubePtr GetMostRecentlySeenCube();

    int RequestId() const { return _RequestId; }
    ActionType GetActionType() const { return _ActionType; }
    IdTag ActionIdTag() const { return _ActionIdTag; }
    bool HasUpdateMethod() const { return _UpdateMethod != nullptr; }
    ScratchBlockUpdate UpdateMethod() const { return _UpdateMethod; }

private:
    void WaitOnActions();
    void PlayAnimationThenAnswer(AnimationTrigger trigger, QueueActionPosition position);
    void AnswerAndRelease();

    int _RequestId = -1;
    QPointer<BlockyardGame> _BlockyardGame;
    ActionType _ActionType = ActionType::Count;
    ActionType _WaitingOnActionType = ActionType::Count;
    IdTag _ActionIdTag = 0;
    ScratchBlockUpdate _UpdateMethod = nullptr;
    std::uint16_t _AudioPlayID = kInvalidAudioPlayID;
};

/// The blocks that are idle and those in use. Taking and releasing run under one re-entrant lock, since a release
/// answers the page and may release further blocks.
class InProgressScratchBlockPool {
public:
    static InProgressScratchBlock* GetInProgressScratchBlock();
    static void ReleaseInProgressScratchBlock(InProgressScratchBlock* block);
    static void ReleaseAllInUse();
    static void UpdateBlocks();
    static bool AreAnyActionsInProgress(ActionType kind);
    static void CancelActionsOfType(ActionType kind);
    static std::size_t InUseCount();
    static std::size_t PoolSize();

private:
    static std::recursive_mutex& Lock();
    static std::vector<InProgressScratchBlock*>& Available();
    static std::vector<InProgressScratchBlock*>& InUse();
};

} // namespace Quor::Tumbo
