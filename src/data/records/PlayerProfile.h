#pragma once

#include "data/inventory/Inventory.h"
#include "data/onboarding/OnboardingPhases.h"
#include "data/records/BlockyardProject.h"
#include "data/records/GameSkillData.h"
#include "data/records/Statistics.h"
#include "data/records/TimelineEntryData.h"
#include "data/records/TumboPerformsPlaylistSerializedPayload.h"
#include "messages/reports/ProgressReports.h"
#include "messages/shared/Experiments.h"
#include "platform/json/JsonValue.h"

namespace Quor::Tumbo {

/// The player's progress and choices, in the order of the save file. Maps with text keys go by challenge id.
struct PlayerProfile {
    static constexpr int kSaveVersionCurrent = 2;

    bool FirstTimeUserFlow = true; ///< Until the first connection has been made.
    bool DataCollectionEnabled = true;
    bool ProfileCreated = false;
    std::optional<QString> ProfileName;
    DateTime Birthdate;
    std::vector<TimelineEntryData> Sessions; ///< The latest three, oldest first.
    OrderedMap<QString, bool> GameInstructionalVideoPlayed;
    Tumbo::Inventory Inventory;
    OrderedMap<QString, GameSkillData> TumboSkillLevels;
    OrderedMap<QString, int> GameDifficulty; ///< The highest one unlocked.
    OrderedMap<QString, int> HighScores;     ///< By challenge id followed by the difficulty.
    OrderedMap<QString, int> LastPlayedDifficulty;
    OrderedMap<QString, int> TotalGamesPlayed;
    int MaximumStreak = 0;
    int CurrentStreak = 0;
    int TotalSessions = 0;
    int DaysWithTumbo = 0;
    int BlockyardUserProjectNum = 1; ///< For the default name of the next project.
    int BlockyardUserProjectNumVertical = 1;
    bool HideFreeplayCard = false;
    bool DroneModeInstructionsSeen = false;
    bool TumboPerformsInstructionsSeen = false;
    std::vector<TumboPerformsPlaylistSerializedPayload> TumboPerformsPlaylist;
    std::vector<BlockyardProject> BlockyardProjects;
    bool BlockyardUserProjectsHaveTransitionedToStorageOnDisk = false;
    int BlockyardHorizontalPlayed = 0;
    bool BlockyardRemixCreated = false;
    std::vector<UnlockId> NewUnlocks; ///< Unlocked, but not looked at yet.
    int DisplayedSparks = 0;
    int DisplayedStars = 0;
    std::vector<ExternalInterface::StarLevelCompleted> NewStarLevels; ///< Completed, but not shown yet.
    QStringList PreviousTags;
    OrderedMap<OnboardingPhases, int> OnboardingStages;
    bool OSNotificationsPermissionsPromptShown = true;
    DateTime LastTimeAskedAboutNotifications = DateTime::Now();
    int NumTimesNotificationPermissionReminded = 0;
    std::vector<Util::QuorLab::AssignmentDef> LabAssignments;
    int SaveVersion = kSaveVersionCurrent;
    int NumTimesToolTipNotifTapped = 0;
    QStringList WhatsNewFeaturesSeen;
    std::optional<QString> PlayerId;
    std::optional<QString> RobotPhysicalId;
    SparkableThingStatistics TrickStatistics;
    std::optional<QString> PlayerEmailId;
    bool IsEmailCollected = false;
    bool IsPlayerSubscribed = false;
    bool IsManualBlockPoolEnabled = true;
    Tumbo::RobotErrorStatistics RobotErrorStatistics;

    /// Whether the app runs on an iPhone X: taken from the phone, never from the file.
    bool IsIPhoneX() const;
    /// Brings a profile that an older version wrote up to the current one.
    void CheckSaveVersionUpdates();
    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
