/*
 * Ties the player's profile to its keys in the save file, and brings the data of older save
 * versions up to date. Describe goes through one list of fields for both directions, with
 * MessageJson converting the engine messages among them. CheckSaveVersionUpdates works from the
 * loaded sessions and game counts, so it belongs after reading.
 */
#include "data/records/PlayerProfile.h"

#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/phone/Phone.h"

namespace Quor::Tumbo {

namespace {

/// A message inside the file is its fields by name, then its packed size.
template <class Message>
struct MessageJson {
    // Taken by value, because VisitFields needs a message that it may change. The size is computed
    // for the file only, and Read does not take it back.
    static JsonValue Write(Message message) {
        JsonFields fields;
        message.VisitFields(fields);
        fields.ReadOnly("Size", message.Size());
        return fields.TakeWritten();
    }

    static void Read(const JsonValue& json, Message& message) {
        JsonFields fields(json);
        message.VisitFields(fields);
    }
};

// Counts back from the last session while each entry is exactly one day after the one before.
// Sessions on days 1, 2, 4, 5 and 6 give 3. The entries must be in date order, and two entries of
// the same day end the streak. The empty list is handled first because size() - 1 would wrap
// around.
int TrailingStreak(const std::vector<TimelineEntryData>& sessions) {
    if (sessions.empty())
        return 0;
    int streak = 1;
    for (auto i = sessions.size() - 1; i > 0 && sessions[i - 1].Date.OffsetDays(1) == sessions[i].Date; --i)
        ++streak;
    return streak;
}

} // namespace

// These specializations have to stand before Describe, whose use of the fields would otherwise
// instantiate the general converter.
template <>
struct JsonConverter<NeedsReward> : MessageJson<NeedsReward> {};
template <>
struct JsonConverter<ExternalInterface::StarLevelCompleted> : MessageJson<ExternalInterface::StarLevelCompleted> {};
template <>
struct JsonConverter<Util::QuorLab::AssignmentDef> : MessageJson<Util::QuorLab::AssignmentDef> {};

void PlayerProfile::CheckSaveVersionUpdates() {
    // The total is raised with max, so a higher stored one survives: 12 stored and 9 sessions stay
    // 12. The connected days are added instead, so running this step twice would count them
    // double.
    if (SaveVersion == 0) {
        TotalSessions = std::max(TotalSessions, int(Sessions.size()));
        DaysWithTumbo += int(std::ranges::count(Sessions, true, &TimelineEntryData::HasConnectedToTumbo));
        CurrentStreak = TrailingStreak(Sessions);
    }
    // The steps build on each other: a profile at version 0 goes through this one as well. Having
    // played the game at least once stands for having seen its instructions.
    if (SaveVersion <= 1)
        DroneModeInstructionsSeen = TotalGamesPlayed.value("DroneModeGame") > 0;
    // Set last, since both tests above need the old number. It also keeps the steps from running
    // again on the next load.
    SaveVersion = kSaveVersionCurrent;
}

bool PlayerProfile::IsIPhoneX() const {
    // The phone whose screen, held in landscape, has a notch at one side that some screens make room for.
    const Phone* phone = Runtime::Find<Phone>();
    // Without a Phone service the answer is false.
    return phone && (phone->Device().model == u"iPhone10,3" || phone->Device().model == u"iPhone10,6");
}

void PlayerProfile::Describe(JsonFields& f) {
    f("FirstTimeUserFlow", FirstTimeUserFlow);
    f("DataCollectionEnabled", DataCollectionEnabled);
    f("ProfileCreated", ProfileCreated);
    f("ProfileName", ProfileName);
    f("Birthdate", Birthdate);
    f("Sessions", Sessions);
    f("GameInstructionalVideoPlayed", GameInstructionalVideoPlayed);
    f("Inventory", Inventory);
    f("TumboSkillLevels", TumboSkillLevels);
    f("GameDifficulty", GameDifficulty);
    f("HighScores", HighScores);
    f("LastPlayedDifficulty", LastPlayedDifficulty);
    f("TotalGamesPlayed", TotalGamesPlayed);
    f("MaximumStreak", MaximumStreak);
    f("CurrentStreak", CurrentStreak);
    f("TotalSessions", TotalSessions);
    f("DaysWithTumbo", DaysWithTumbo);
    f("BlockyardUserProjectNum", BlockyardUserProjectNum);
    f("BlockyardUserProjectNumVertical", BlockyardUserProjectNumVertical);
    f("HideFreeplayCard", HideFreeplayCard);
    f("DroneModeInstructionsSeen", DroneModeInstructionsSeen);
    f("TumboPerformsInstructionsSeen", TumboPerformsInstructionsSeen);
    f("TumboPerformsPlaylist", TumboPerformsPlaylist);
    f("BlockyardProjects", BlockyardProjects);
    f("BlockyardUserProjectsHaveTransitionedToStorageOnDisk", BlockyardUserProjectsHaveTransitionedToStorageOnDisk);
    f("BlockyardHorizontalPlayed", BlockyardHorizontalPlayed);
    f("BlockyardRemixCreated", BlockyardRemixCreated);
    f("NewUnlocks", NewUnlocks);
    f("DisplayedSparks", DisplayedSparks);
    f("DisplayedStars", DisplayedStars);
    f("NewStarLevels", NewStarLevels);
    f("PreviousTags", PreviousTags);
    f("OnboardingStages", OnboardingStages);
    f("OSNotificationsPermissionsPromptShown", OSNotificationsPermissionsPromptShown);
    f("LastTimeAskedAboutNotifications", LastTimeAskedAboutNotifications);
    f("NumTimesNotificationPermissionReminded", NumTimesNotificationPermissionReminded);
    f("LabAssignments", LabAssignments);
    f("SaveVersion", SaveVersion);
    f("NumTimesToolTipNotifTapped", NumTimesToolTipNotifTapped);
    f("WhatsNewFeaturesSeen", WhatsNewFeaturesSeen);
    f("PlayerId", PlayerId);
    f("RobotPhysicalId", RobotPhysicalId);
    f("TrickStatistics", TrickStatistics);
    f("PlayerEmailId", PlayerEmailId);
    f("IsEmailCollected", IsEmailCollected);
    f("IsPlayerSubscribed", IsPlayerSubscribed);
    f("IsManualBlockPoolEnabled", IsManualBlockPoolEnabled);
    f("RobotErrorStatistics", RobotErrorStatistics);
    // Worked out from the current device at each write, with no member behind it to read a stored
    // value into.
    f.ReadOnly("IsIPhoneX", IsIPhoneX());
    f.Others(OtherMembers);
    // The projects have been filled in by the list above at this point. Only reading needs the
    // check, so writing leaves the records untouched.
    if (f.IsReading()) {
        for (BlockyardProject& project : BlockyardProjects)
            project.KeepWithinBounds();
    }
}

} // namespace Quor::Tumbo
