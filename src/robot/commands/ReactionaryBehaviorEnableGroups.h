/*
 * Offers the two things that a reaction lock is made of: an id and a set of reactions. Both go to
 * RobotBehaviors::DisableReactionsWithLock, and the id alone goes to RemoveDisableReactionsLock.
 * Ids and sets are not paired one to one, so the caller chooses the combination.
 */
#pragma once

#include "messages/shared/Reactions.h"

/// The ids under which screens lock the robot's reactions, and the sets of reactions that they switch off.
namespace Quor::Tumbo::ReactionaryBehaviorEnableGroups {

// The text itself identifies the lock in the messages, so a lock must be removed under the same
// string that set it.
inline constexpr const char* kWakeupId = "wakeup";
inline constexpr const char* kPauseManagerId = "pause_manager";
inline constexpr const char* kMinigameId = "app_minigame";
inline constexpr const char* kSayTextSlideId = "say_text_slide";
inline constexpr const char* kTumboPerformsId = "tumbo_performs";
inline constexpr const char* kDroneModeDriveId = "drone_mode_driving";
inline constexpr const char* kDroneModeIdleId = "drone_mode_idle";
inline constexpr const char* kSpeedTapRoundEndId = "speed_tap_roundend";
inline constexpr const char* kOnboardingUpdateStageId = "onboarding_update_stage";
inline constexpr const char* kOnboardingBigReactionsOffId = "onboarding_big_reactions_off";
inline constexpr const char* kScriptTrickReactionsOffId = "script_tricks_reactions_off";

// Only declared here and built in the source file. The order of initialization between source
// files is not fixed, so the initializer of another global must not read these sets.
extern const AllTriggersConsidered kAllTriggers;
extern const AllTriggersConsidered kWakeupTriggers;
extern const AllTriggersConsidered kDefaultMinigameTriggers;
extern const AllTriggersConsidered kRepairGameSevereTriggers;
extern const AllTriggersConsidered kCubePounceGameTriggers;
extern const AllTriggersConsidered kDroneModeGameTriggers;
extern const AllTriggersConsidered kFaceEnrollmentTriggers;
extern const AllTriggersConsidered kMemoryMatchGameTriggers;
extern const AllTriggersConsidered kSayTextSlideTriggers;
extern const AllTriggersConsidered kTumboPerformsTriggers;
extern const AllTriggersConsidered kDroneModeIdleTriggers;
extern const AllTriggersConsidered kDroneModeDriveTriggers;
extern const AllTriggersConsidered kSpeedTapRoundEndTriggers;
extern const AllTriggersConsidered kOnboardingBigReactionsOffTriggers;
extern const AllTriggersConsidered kAppBackgroundedTriggers;
extern const AllTriggersConsidered kSimulatedRobotTriggers;
extern const AllTriggersConsidered kScriptTricksTriggers;

} // namespace Quor::Tumbo::ReactionaryBehaviorEnableGroups
