/*
 * Owns the loaded save records and keeps the day-by-day bookkeeping on them. The constructor
 * installs the file's records and then migrates them; a reset swaps in fresh ones through the same
 * Install. Changes are made in memory and reach the disk through Save or SaveInBackground, and the
 * outcome of writing is followed so that listeners hear once when saves begin to fail.
 */
#include "data/save/DataPersistenceManager.h"

#include "data/events/GameEventManager.h"
#include "data/needs/NeedsStateManager.h"
#include "data/onboarding/OnboardingProgress.h"
#include "data/save/SaveDataConsole.h"
#include "data/segmentation/SegmentationService.h"
#include "engine/link/EngineLink.h"
#include "messages/reports/EngineReports.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "platform/phone/Phone.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

namespace {
constexpr int kDayStartHour = 4;
constexpr std::size_t kSessionsKept = 3;
} // namespace

DataPersistenceManager& DataPersistenceManager::Instance() {
    return Runtime::Service<DataPersistenceManager>();
}

DataPersistenceManager::DataPersistenceManager() : _file(Phone::Instance().Device().persistentFolder) {
    Install(_file.Load());
    Profile().CheckSaveVersionUpdates();

    using Report = ExternalInterface::RobotErrorPassThrough;
    if (EngineLink* link = EngineLink::Find()) {
        // Looks up the profile at each report, so errors are counted in the records in use by
        // then, even after a reset.
        link->AddCallback<Report>({this, [this](const Report& report) {
                                       Profile().RobotErrorStatistics.TrackError(report.RobotErrorCode());
                                   }});
    }
}

DataPersistenceManager::~DataPersistenceManager() = default;

void DataPersistenceManager::Install(std::unique_ptr<SaveData> data) {
    // A reset may be asked for from inside one of the old records' own events.
    if (_data)
        KeepUntilFrameEnd(_data);
    _file.ForgetAskedSave();
    _data = std::move(data);
    // Built anew with each install, because it is given the DebugPrefs of these particular
    // records.
    _console = std::make_unique<SaveDataConsole>(_data->DebugPrefs);
}

void DataPersistenceManager::InitSaveData() {
    Profile().Inventory.InitInventory();
}

void DataPersistenceManager::Save() {
    _file.Save(*_data);
    FollowFailures();
}

void DataPersistenceManager::FollowFailures() {
    const bool isFailing = _file.IsFailing();
    const bool hasBegun = isFailing && !_wasFailing;
    _wasFailing = isFailing;
    // Stays set through a run of failures until marked as told. If two saves fail in a row, the
    // first sets it and raises SavingFailed; once told, the second does neither. A good save
    // clears it, and the next failure counts as new.
    _isFailureUntold = isFailing && (_isFailureUntold || hasBegun);
    if (hasBegun)
        SavingFailed();
}

void DataPersistenceManager::SaveInBackground() {
    _file.SaveInBackground(_data);
}

void DataPersistenceManager::Flush() {
    _file.Flush();
    // The background writes are finished by now, so a failure among them can raise SavingFailed
    // here.
    FollowFailures();
}

QString DataPersistenceManager::GetSaveJSON() const {
    return ToJsonText(*_data);
}

void DataPersistenceManager::ResetSaveData() {
    Profile().Inventory.DestroyInventory();
    // Read before the fresh records replace the old ones, and put back before the save so that the
    // file holds it too.
    const bool wasPromptShown = Profile().OSNotificationsPermissionsPromptShown;
    InstallFreshData();
    InitSaveData();
    OnSaveDataReset();
    Profile().OSNotificationsPermissionsPromptShown = wasPromptShown;
    Save();
}

void DataPersistenceManager::InstallFreshData() {
    Install(std::make_unique<SaveData>());
}

void DataPersistenceManager::HandleSupportInfo(const ExternalInterface::SupportInfo& info) {
    _deviceId = QString::fromStdString(info.deviceId());
}

Date DataPersistenceManager::Today() {
    // Shifting the clock back by four hours moves the day's boundary: 03:30 on the 2nd becomes
    // 23:30 on the 1st, and 04:00 is the first moment of the 2nd.
    return DateTime::Now().AddHours(-kDayStartHour);
}

bool DataPersistenceManager::IsNewSessionNeeded() const {
    const auto& sessions = _data->DefaultProfile.Sessions;
    // Tests for a different day, not a later one, so setting the clock back also starts a session.
    return sessions.empty() || sessions.back().Date != Today();
}

TimelineEntryData& DataPersistenceManager::CurrentSession() {
    return IsNewSessionNeeded() ? StartNewSession() : Profile().Sessions.back();
}

TimelineEntryData& DataPersistenceManager::StartNewSession() {
    PlayerProfile& profile = Profile();
    auto& sessions = profile.Sessions;
    const Date today = Today();
    // Worked out before the new entry is added, while the last one is still the previous session.
    // With that dated the 4th and today the 5th, a streak of 3 becomes 4; any gap restarts it at
    // 1.
    const bool followsYesterday =
        profile.TotalSessions >= 1 && !sessions.empty() && sessions.back().Date.OffsetDays(1) == today;

    sessions.push_back({.Date = today});
    ++profile.TotalSessions;
    // Listeners run before the streak is updated and old sessions are trimmed, so they still see
    // the previous streak.
    SessionAdded(today);
    profile.CurrentStreak = followsYesterday ? profile.CurrentStreak + 1 : 1;
    profile.MaximumStreak = std::max(profile.MaximumStreak, profile.CurrentStreak);
    if (sessions.size() > kSessionsKept)
        sessions.erase(sessions.begin(), sessions.end() - kSessionsKept);

    // Fired once the streak is settled, because the event carries it.
    GameEventManager::Instance().FireGameEvent(GameEvent::OnNewDayStarted, {profile.CurrentStreak});
    Save();
    // Refers into the vector, so it must not be held past the next new session or a reset.
    return sessions.back();
}

void DataPersistenceManager::SetHasConnectedWithTumbo(bool connected) {
    TimelineEntryData& session = CurrentSession();
    // Only a change from false to true counts a day; a repeated true adds nothing.
    if (!std::exchange(session.HasConnectedToTumbo, connected) && connected)
        ++Profile().DaysWithTumbo;
    // Uses the session's date, not the clock's: a connection at 02:00 is recorded under the day
    // before.
    if (connected)
        SegmentationService::Instance().UpdateLastConnectedToRobotDate(session.Date.ToLocalDateTime());
}

// Every sparks counter sets it as it starts, so that opening a page does not wait on the disk.
void DataPersistenceManager::SetDisplayedSparks(int sparks) {
    Profile().DisplayedSparks = sparks;
    SaveInBackground();
}

void DataPersistenceManager::SetDisplayedStars(int stars) {
    Profile().DisplayedStars = stars;
    Save();
}

void DataPersistenceManager::AddNewStarLevel(const ExternalInterface::StarLevelCompleted& message) {
    Profile().NewStarLevels.push_back(message);
    Save();
}

void DataPersistenceManager::ClearNewStarLevels() {
    Profile().NewStarLevels.clear();
    Save();
}

std::vector<NeedsReward> DataPersistenceManager::GetNeedsRewardsFromNewStarLevels() const {
    std::vector<NeedsReward> rewards;
    for (const auto& level : _data->DefaultProfile.NewStarLevels)
        rewards.insert(rewards.end(), level.rewards().begin(), level.rewards().end());
    return rewards;
}

void DataPersistenceManager::OnFirstNeedsUpdate() {
    const NeedsStateManager* needs = NeedsStateManager::Instance();
    if (!needs || OnboardingProgress::Instance().IsOnboardingRequired(OnboardingProgress::RewardBoxPhase))
        return;
    SetDisplayedStars(needs->GetLatestStarAwardedFromEngine());
    Profile().NewStarLevels.clear();
}

} // namespace Quor::Tumbo
