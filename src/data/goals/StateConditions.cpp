/*
 * Tests the player's saved progress, unlocks and the weekday; the event argument is ignored
 * throughout. Nothing is cached, so each call sees the state of that moment and the same condition
 * can change its answer between two events. Counts go through `IsWithin`, where a bound matters
 * only if its `Use` flag is set.
 */
#include "data/goals/StateConditions.h"

#include "data/challenges/ChallengeDataList.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"

#include <QLocale>

namespace Quor::Tumbo {
namespace {

const PlayerProfile& Profile() {
    return DataPersistenceManager::Instance().Profile();
}

} // namespace

// Shared by the daily streak and total session conditions, which differ only in the count they
// pass to `IsWithinSessions`.
void SessionCountCondition::Describe(JsonFields& f) {
    f("UseMinSession", UseMinSession);
    f("MinSession", MinSession);
    f("UseMaxSession", UseMaxSession);
    f("MaxSession", MaxSession);
}

bool CurrentDailyStreakCondition::ConditionMet(const GameEventWrapper*) const {
    return IsWithinSessions(Profile().CurrentStreak);
}

bool CurrentTotalSessionsCondition::ConditionMet(const GameEventWrapper*) const {
    return IsWithinSessions(Profile().TotalSessions);
}

bool CurrentTotalChallengePlayedCondition::ConditionMet(const GameEventWrapper*) const {
    return IsWithin(Profile().TotalGamesPlayed.value(ChallengeID), UseMinGames, MinGames, UseMaxGames, MaxGames);
}

void CurrentTotalChallengePlayedCondition::Describe(JsonFields& f) {
    f("ChallengeID", ChallengeID);
    f("UseMinGames", UseMinGames);
    f("MinGames", MinGames);
    f("UseMaxGames", UseMaxGames);
    f("MaxGames", MaxGames);
}

bool CurrentDifficultyUnlockedCondition::ConditionMet(const GameEventWrapper*) const {
    const ChallengeDataList* challenges = ChallengeDataList::Instance();
    const ChallengeDataPtr challenge = challenges ? challenges->GetChallengeDataById(ChallengeID) : nullptr;
    const UnlockablesManager* unlocks = UnlockablesManager::Instance();
    // The order matters: `challenge` is tested before its `UnlockId` is read. A missing list,
    // challenge or unlock manager means not met, even when no bound is in use.
    if (!challenge || !unlocks || !unlocks->IsUnlocked(challenge->UnlockId()))
        return false;
    // With `MinDiff` 2 in use and no maximum, a stored difficulty of 2 or 3 passes and 1 does not.
    return IsWithin(Profile().GameDifficulty.value(ChallengeID), UseMinDiff, MinDiff, UseMaxDiff, MaxDiff);
}

void CurrentDifficultyUnlockedCondition::Describe(JsonFields& f) {
    f("ChallengeID", ChallengeID);
    f("UseMinDiff", UseMinDiff);
    f("MinDiff", MinDiff);
    f("UseMaxDiff", UseMaxDiff);
    f("MaxDiff", MaxDiff);
}

bool CurrentInventoryCondition::ConditionMet(const GameEventWrapper*) const {
    return Profile().Inventory.GetItemAmount(ItemType) >= ItemCount;
}

void CurrentInventoryCondition::Describe(JsonFields& f) {
    f("ItemType", ItemType);
    f("ItemCount", ItemCount);
}

bool CurrentUnlockCondition::ConditionMet(const GameEventWrapper*) const {
    const UnlockablesManager* unlocks = UnlockablesManager::Instance();
    // Without a manager no state can be confirmed, so even `Locked` is not met.
    if (!unlocks)
        return false;
    switch (State) {
    case UnlockableState::Locked:
        return !unlocks->IsUnlockableAvailable(Unlocked);
    case UnlockableState::Available:
        // Needs both tests, since an unlockable that has been earned must no longer count as
        // merely available.
        return unlocks->IsUnlockableAvailable(Unlocked) && !unlocks->IsUnlocked(Unlocked);
    case UnlockableState::Unlocked:
        return unlocks->IsUnlocked(Unlocked);
    }
    return false;
}

void CurrentUnlockCondition::Describe(JsonFields& f) {
    f("Unlocked", Unlocked);
    f("State", State);
}

bool CurrentWeekdayCondition::ConditionMet(const GameEventWrapper*) const {
    // The C locale gives full English names whatever the device's language. The match is exact, so
    // neither "monday" nor "Mon" ever meets it.
    return QLocale::c().dayName(DateTime::UtcNow().DayOfWeek()) == DayName;
}

void CurrentWeekdayCondition::Describe(JsonFields& f) {
    // The key has an underscore that the field lacks; documents use the key.
    f("_DayName", DayName);
}

} // namespace Quor::Tumbo
