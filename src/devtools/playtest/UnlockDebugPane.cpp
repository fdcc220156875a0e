/*
 * Changes what the player has unlocked, in two ways. Features and songs go through the unlockables
 * manager by their id, while difficulties and minigames are written straight into the player's
 * profile for each challenge in the data list. If the manager or the list doesn't exist, the
 * matching buttons do nothing.
 */
#include "devtools/playtest/UnlockDebugPane.h"

#include "data/challenges/ChallengeDataList.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "platform/text/EnumNames.h"

namespace Quor::Tumbo {
namespace {

void SetUnlocked(UnlockId id, bool unlocked) {
    if (auto* unlocks = UnlockablesManager::Instance())
        unlocks->TrySetUnlocked(id, unlocked);
}

// Calls the change once per challenge, in list order. Each pointer is dereferenced unchecked, so
// the list must hold no null entries.
template <class Change>
void ForEachChallenge(const Change& change) {
    const auto* list = ChallengeDataList::Instance();
    if (!list)
        return;
    for (const ChallengeDataPtr& challenge : list->ChallengeData)
        change(*challenge);
}

} // namespace

void UnlockDebugPane::Start() {
    PlainButton(_lockButton).OnClick({this, [this] { SetSelectedUnlocked(false); }});
    PlainButton(_unlockButton).OnClick({this, [this] { SetSelectedUnlocked(true); }});
    PlainButton(_unlockDifficultiesButton).OnClick({this, &UnlockDebugPane::UnlockDifficulties});
    PlainButton(_unlockAllSongsButton).OnClick({this, [] { SetAllSongsUnlocked(true); }});
    PlainButton(_lockAllSongsButton).OnClick({this, [] { SetAllSongsUnlocked(false); }});
    PlainButton(_unlockMinigamesButton).OnClick({this, &UnlockDebugPane::UnlockMinigames});
    PlainButton(_lockMinigamesButton).OnClick({this, &UnlockDebugPane::LockMinigames});
    QStringList names = EnumNames<UnlockId>();
    // Sorting breaks the link between a name's place and its enum value, which is why
    // SetSelectedUnlocked parses the caption and doesn't use the index.
    std::ranges::sort(names);
    PlainDropdown(_unlockSelection).SetOptions(names);
}

void UnlockDebugPane::SetSelectedUnlocked(bool unlocked) {
    // A caption that names no UnlockId parses to nothing, and the click has no effect.
    if (const auto id = ParseEnum<UnlockId>(PlainDropdown(_unlockSelection).Caption()))
        SetUnlocked(*id, unlocked);
}

void UnlockDebugPane::SetAllSongsUnlocked(bool unlocked) {
    for (int value = 0; value < int(UnlockId::Count); ++value) {
        const auto id = UnlockId(value);
        // Values between zero and Count may have gaps, so undefined ones are skipped. The prefix
        // may stand anywhere in the name, not just at its start.
        if (IsEnumDefined(id) && EnumName(id).contains(_kSongUnlockPrefix))
            SetUnlocked(id, unlocked);
    }
}

void UnlockDebugPane::UnlockDifficulties() {
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    ForEachChallenge([&](const ChallengeData& challenge) {
        const int count = int(challenge.DifficultyOptions.size());
        // With three options the difficulty becomes 3, and the high scores under the challenge id
        // followed by 0, 1 and 2 are each set to 1, whatever they held before.
        profile.GameDifficulty[challenge.ChallengeID()] = count;
        for (int i = 0; i < count; ++i)
            profile.HighScores[challenge.ChallengeID() + QString::number(i)] = 1;
    });
}

void UnlockDebugPane::UnlockMinigames() {
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    ForEachChallenge([&](const ChallengeData& challenge) {
        int& played = profile.TotalGamesPlayed[challenge.ChallengeID()];
        // A missing entry starts at 0 and becomes 1, while a count of 5 stays 5.
        played = std::max(played, 1);
    });
}

void UnlockDebugPane::LockMinigames() {
    PlayerProfile& profile = DataPersistenceManager::Instance().Profile();
    // The real count is lost here: unlocking again after a count of 5 gives 1.
    ForEachChallenge([&](const ChallengeData& challenge) { profile.TotalGamesPlayed[challenge.ChallengeID()] = 0; });
}

} // namespace Quor::Tumbo
