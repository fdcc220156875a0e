#pragma once

#include "robot/commands/RobotCommands.h"

namespace Quor::AudioMetaData::SwitchState {
enum class Sparked : std::uint32_t;
}

namespace Quor::Tumbo {

class AllTriggersConsidered;
class ReactionTriggerToBehavior;

/// The commands that steer what the robot does of its own accord: activities, behaviours, reactions and sparks, and the
/// modes in which somebody else takes over.
class RobotBehaviors : public virtual RobotCommands {
public:
    // Activities and behaviours. A behaviour that is to run -1 times runs until it is stopped.

    void ActivateHighLevelActivity(HighLevelActivity activityType);
    /// Without free play the robot only waits.
    void SetEnableFreeplayActivity(bool enable);
    void ExecuteBehaviorByExecutableType(ExecutableBehaviorType type, int numTimesToExecute = -1);
    void ExecuteBehaviorByID(BehaviorID behaviorID, int numTimesToExecute = -1);
    void RequestAllBehaviorsList();

    // Reactions. The engine holds each lock until it is removed by the same id; see `ReactionaryBehaviorEnableGroups`.

    void ExecuteReactionTrigger(const ReactionTriggerToBehavior& reactionTrigger);
    void RequestReactionTriggerMap();
    void DisableReactionsWithLock(const QString& id, const AllTriggersConsidered& triggerFlags);
    void DisableAllReactionsWithLock(const QString& id);
    void RemoveDisableReactionsLock(const QString& id);

    // Sparks and unlocks. The id `Count` means no spark.

    void RequestRandomGame();
    virtual void DoRandomSpark();
    /// Only notes a spark that the engine has started by itself.
    void SetCurrentSpark(UnlockId id);
    virtual void EnableSparkUnlock(UnlockId id);
    void StopSparkUnlock() { EnableSparkUnlock(UnlockId::Count); }
    void SetSparkedMusicState(AudioMetaData::SwitchState::Sparked sparkedState);
    virtual void RequestSetUnlock(UnlockId unlockID, bool unlocked);

    // Modes

    void EnableDroneMode(bool enable);
    /// Entering twice, or leaving without having entered, sends nothing.
    void EnterSDKMode(bool isExternalSdkMode);
    void ExitSDKMode(bool isExternalSdkMode, bool isEduMode = false);

private:
    bool _isInSdkMode = false;
};

} // namespace Quor::Tumbo
