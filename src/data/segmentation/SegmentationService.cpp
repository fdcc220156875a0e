/*
 * Keeps the saved facts about the player up to date and sends the unlock facts to the engine. The
 * facts live in the save data and are looked up there on each use, so the service has no copy that
 * could go stale. The update methods change them in memory and leave saving to others. Many dates
 * come in pairs, where setting the last one also sets the first if that is still unset. Init fills
 * gaps from the profile and the install timestamp, and its order matters.
 */
#include "data/segmentation/SegmentationService.h"

#include "data/save/DataPersistenceManager.h"
#include "engine/link/EngineLink.h"
#include "engine/native/TumboBinding.h"
#include "messages/commands/ProgressCommands.h"
#include "platform/core/Runtime.h"
#include "platform/dates/TimeUtility.h"

namespace Quor::Tumbo {

namespace {

// Inclusive: a date in year 999 counts as missing and is replaced by Init, one in year 1000 is
// kept.
constexpr int kLatestYearOfAMissingDate = 999;

SegmentationData& Record() {
    return DataPersistenceManager::Instance().Data().SegmentationData;
}

// The first date given wins, even if a later call brings an earlier one.
void SetIfUnset(DateTime& fact, DateTime date) {
    if (!fact.IsSet())
        fact = date;
}

// Gives seconds since 1970 in UTC, with 0 for an unset date.
int TimeStamp(DateTime date) {
    return date.IsSet() ? int(TimeUtility::ToUtc(date.ToUniversalTime())) : 0;
}

/// Three activities count as unlocked from the install on.
OrderedMap<int, int>& UnlockTimes() {
    auto& times = Record().UnlockedTrickDateTimeMap;
    // Filled once, with the install date of that moment. A later change of InstallDate does not
    // reach these entries, so the date must be right before the first call.
    if (!times) {
        times.emplace();
        for (const UnlockId id : {UnlockId::BlockyardGame, UnlockId::DroneModeGame, UnlockId::TumboPerforms})
            (*times)[int(id)] = TimeStamp(Record().InstallDate);
    }
    return *times;
}

// Creates the map on first use, so even a caller that only reads leaves an empty map in the
// record.
OrderedMap<int, bool>& PlayedUnlocks() {
    auto& played = Record().UnlockedHasPlayedMap;
    return played ? *played : played.emplace();
}

} // namespace

SegmentationService& SegmentationService::Instance() {
    return Runtime::Service<SegmentationService>();
}

// Counts 365.25 days to a year in whole numbers, rounding down: 13 years give 474825 / 100 = 4748
// days. The 64-bit product keeps large year counts from overflowing before the division.
int SegmentationService::YearsToDays(int numYears) {
    return int(std::int64_t(numYears) * 36525 / 100);
}

const SegmentationData& SegmentationService::Facts() const {
    return Record();
}

void SegmentationService::Init() {
    const PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    // Comes before UnlockTimes() below, which copies the install date into a new map.
    if (Facts().InstallDate.Year() <= kLatestYearOfAMissingDate)
        UpdateAppInstallTime(double(TumboBinding::GetInstallTimestamp()));
    if (!Facts().PlayerBirthdate.IsSet())
        UpdatePlayerAge(profile.Birthdate);
    if (!HasEverConnectedToRobot()) {
        // The order of the list decides, not the dates: the first connected session fills the
        // first date if it is unset, and the last one in the list leaves the last date.
        for (const TimelineEntryData& session : profile.Sessions) {
            if (session.HasConnectedToTumbo)
                UpdateLastConnectedToRobotDate(session.Date.ToLocalDateTime());
        }
    }
    UnlockTimes();
    PlayedUnlocks();
}

void SegmentationService::SendDataToEngine() const {
    std::vector<std::int32_t> times;
    std::vector<bool> played;
    // The position in both lists is the unlock id, so ids without an entry must take a slot too,
    // or those after them would shift.
    for (int id = 0; id < int(UnlockId::Count); ++id) {
        times.push_back(UnlockTimes().value(id));
        played.push_back(PlayedUnlocks().value(id));
    }
    EngineLink::Instance().Send(ExternalInterface::SetDeterminantData(TimeStamp(Facts().InstallDate), times, played));
}

void SegmentationService::UpdateInternetConnectivity(bool hasInternet) {
    Record().HadInternetOnLaunch = hasInternet;
}

void SegmentationService::UpdatePlayerAge(DateTime birthDate) {
    Record().PlayerBirthdate = birthDate;
    // An unset birthdate counts as under 13. Otherwise the limit is YearsToDays(13): 4747 days is
    // under it, 4748 is not.
    Record().IsPlayerUnder13 = !birthDate.IsSet() || (DateTime::Today() - birthDate).TotalDays() < YearsToDays(13);
}

void SegmentationService::UpdatePlayerName(const QString& userName) {
    Record().PlayerName = userName;
}

void SegmentationService::UpdatePlayerEmail(const QString& mail) {
    Record().PlayerEmailId = mail;
}

void SegmentationService::UpdateAppInstallTime(double installTimestamp) {
    Record().InstallDate =
        installTimestamp > 1 ? TimeUtility::FromUtc(0).AddSeconds(installTimestamp).ToLocalTime() : DateTime::Today();
}

void SegmentationService::UpdateNumLaunchesForAppVersion(const QString& appVersion) {
    SegmentationData& facts = Record();
    // Must be compared before the version is overwritten below. Three launches of a new version
    // give 0, 1 and 2; an empty version starts at 0 each time.
    const bool isSameVersion = !appVersion.isEmpty() && facts.LastAppVersionLaunched == appVersion;
    facts.NumLaunchesForCurrentAppVersion = isSameVersion ? facts.NumLaunchesForCurrentAppVersion + 1 : 0;
    facts.LastAppVersionLaunched = appVersion;
}

void SegmentationService::UpdateUnlockedTrickDateTimeMap(DateTime dateUnlocked, UnlockId unlockId) {
    // An id that is already there keeps its time, so unlocking it again changes nothing here.
    UnlockTimes().try_emplace(int(unlockId), TimeStamp(dateUnlocked));
}

void SegmentationService::UpdateUnlockHasPlayedMap(UnlockId unlockId) {
    auto& played = PlayedUnlocks();
    // Invalid stands for no unlock and gets no entry.
    if (unlockId != UnlockId::Invalid)
        played[int(unlockId)] = true;
}

void SegmentationService::UpdateFirstConnectedToRobotDate(DateTime date) {
    SetIfUnset(Record().FirstConnectedToRobotDate, date);
}

// The first call sets both dates, later ones only the last. Dates are not compared, so passing an
// older one moves the last date back.
void SegmentationService::UpdateLastConnectedToRobotDate(DateTime date) {
    UpdateFirstConnectedToRobotDate(date);
    Record().LastConnectedToRobotDate = date;
}

void SegmentationService::UpdateFirstUnlockedTrickDate(DateTime date) {
    SetIfUnset(Record().FirstUnlockedTrickDate, date);
}

// Earning the same unlock again moves the last date and id, but not its time in the map.
void SegmentationService::UpdateLastUnlockedTrickDate(DateTime date, UnlockId unlockEarned) {
    UpdateFirstUnlockedTrickDate(date);
    Record().LastUnlockedTrickDate = date;
    Record().LastUnlockedTrickId = unlockEarned;
    UpdateUnlockedTrickDateTimeMap(date, unlockEarned);
}

void SegmentationService::UpdateFirstPlayedFeaturedContentDate(DateTime date) {
    SetIfUnset(Record().FirstPlayedFeaturedContentDate, date);
}

void SegmentationService::UpdateLastPlayedFeaturedContentDate(DateTime date) {
    UpdateFirstPlayedFeaturedContentDate(date);
    Record().LastPlayedFeaturedContentDate = date;
}

void SegmentationService::UpdateFirstSparkedTrickDate(DateTime date) {
    SetIfUnset(Record().FirstSparkedTrickDate, date);
}

// Also marks the unlock as played; with Invalid only the dates change.
void SegmentationService::UpdateLastSparkedTrickDate(DateTime date, UnlockId unlockId) {
    UpdateFirstSparkedTrickDate(date);
    Record().LastSparkedTrickDate = date;
    UpdateUnlockHasPlayedMap(unlockId);
}

void SegmentationService::UpdateFirstSavedBlockyardProjectDate(DateTime date) {
    SetIfUnset(Record().FirstSavedBlockyardProjectDate, date);
}

// Called for each saved project, it needs no separate call for the first one.
void SegmentationService::UpdateLastSavedBlockyardProjectDate(DateTime date) {
    UpdateFirstSavedBlockyardProjectDate(date);
    Record().LastSavedBlockyardProjectDate = date;
}

} // namespace Quor::Tumbo
