/*
 * Builds a table of challenges with their unlock state and carries the chosen one from selection
 * to its end. SetCurrentChallenge comes first, then MarkCurrentChallengePaid if a price was paid,
 * then LoadChallenge, which hands the game to the runner found in the Runtime. The runner reports
 * back through EndCurrentChallenge, which announces a completed game or considers a refund, and
 * then forgets the choice. The payment record is shared by both refund paths, and whichever takes
 * it first leaves nothing for the other.
 */
#include "games/challenges/ChallengeManager.h"

#include "data/challenges/ChallengeDataList.h"
#include "data/events/GameEventManager.h"
#include "data/save/DataPersistenceManager.h"
#include "data/unlocks/UnlockablesManager.h"
#include "engine/link/EngineLink.h"
#include "games/challenges/IChallengeRunner.h"
#include "games/framework/GameBase.h"
#include "games/requests/RequestGameListConfig.h"
#include "messages/reports/ProgressReports.h"
#include "platform/core/Lum.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {
namespace {

// Looked up afresh on each call and null when none is installed, so callers check it before use.
IChallengeRunner* Runner() {
    return Runtime::Find<IChallengeRunner>();
}

} // namespace

ChallengeManager::ChallengeManager(AssetBundleNames::Name challengeDataPrefabAssetBundle)
    : _challengeDataPrefabAssetBundle(challengeDataPrefabAssetBundle) {
    // Fills the table at once; the callback then rebuilds it whenever an unlock result arrives.
    RefreshUnlockInfo();
    EngineLink::Instance().AddCallback<ExternalInterface::RequestSetUnlockResult>(
        {this, &ChallengeManager::RefreshUnlockInfo});
}

void ChallengeManager::CleanUp() {
    EngineLink::Instance().RemoveCallbacks(this);
    CloseChallengeImmediately();
}

void ChallengeManager::RefreshUnlockInfo() {
    // The unlock flags are a snapshot, so the whole table is rebuilt rather than patched. Without
    // a challenge list it stays empty.
    _challengeStates.clear();
    if (const auto* list = ChallengeDataList::Instance()) {
        for (const ChallengeDataPtr& data : list->ChallengeData)
            _challengeStates.push_back({data, UnlockablesManager::Instance()->IsUnlocked(data->UnlockId())});
    }
}

ChallengeManager::Packets ChallengeManager::Select(bool (ChallengeData::*isWanted)() const) const {
    // Filters a copy, so the table stays whole and the result keeps the list's order.
    Packets packets = _challengeStates;
    std::erase_if(packets, [=](const ChallengeStatePacket& packet) { return !std::invoke(isWanted, packet.Data); });
    return packets;
}

ChallengeManager::Packets ChallengeManager::GetActivities() const {
    Packets activities = Select(&ChallengeData::IsActivity);
    // Lowest ActivityPriority first; activities of equal priority stay in the order of the list.
    std::ranges::stable_sort(activities, {},
                             [](const auto& each) { return each.Data->ActivityData().ActivityPriority; });
    return activities;
}

ChallengeManager::Packets ChallengeManager::GetMinigames() const {
    return Select(&ChallengeData::IsMinigame);
}

QString ChallengeManager::GetRandomChallenge() const {
    if (_challengeStates.empty())
        return {};
    // Draws from the whole table, so a challenge that is locked or can't be played may come up
    // too.
    return _challengeStates[Random::Range(0, int(_challengeStates.size()))].Data->ChallengeID();
}

ChallengeDataPtr ChallengeManager::Find(const QString& challengeId) const {
    const auto found =
        std::ranges::find(_challengeStates, challengeId, [](const auto& each) { return each.Data->ChallengeID(); });
    return found == _challengeStates.end() ? nullptr : found->Data;
}

bool ChallengeManager::CanPlay(const QString& challengeId) const {
    const ChallengeDataPtr challenge = Find(challengeId);
    return Runner() && challenge && challenge->HasPrefabData();
}

// The id is not checked here; LoadChallenge does that. Any earlier payment is forgotten, so
// MarkCurrentChallengePaid has to come after this call, or its record is lost.
void ChallengeManager::SetCurrentChallenge(const QString& challengeId, bool wasRequest) {
    _currentChallengePlaying.emplace();
    _currentChallengePlaying->ChallengeId = challengeId;
    _currentChallengePlaying->StartTime = DateTime::UtcNow();
    _currentChallengeWasRequest = wasRequest;
    _currentChallengePayment.reset();
}

// Takes nothing from the inventory: it only notes the item and amount, so that a refund returns
// what was noted here. With no chosen challenge or no unlock information, nothing is noted.
void ChallengeManager::MarkCurrentChallengePaid() {
    const ChallengeDataPtr challenge =
        _currentChallengePlaying ? Find(*_currentChallengePlaying->ChallengeId) : nullptr;
    const auto* unlocks = UnlockablesManager::Instance();
    const UnlockableInfoPtr info =
        challenge && unlocks ? unlocks->GetUnlockableInfo(challenge->UnlockId(), true) : nullptr;
    if (info)
        _currentChallengePayment = Payment{info->RequestTrickCostItemId, info->RequestTrickCostAmount()};
}

const RequestGameConfig* ChallengeManager::GetCurrentRequestGameConfig() const {
    const auto* requests = RequestGameListConfig::Instance();
    if (!_currentChallengePlaying || !_currentChallengeWasRequest || !requests)
        return nullptr;
    return requests->FindByChallengeID(*_currentChallengePlaying->ChallengeId);
}

// Each refusal is logged and leaves the choice and any payment in place, so a refund is still
// possible afterwards.
bool ChallengeManager::LoadChallenge() {
    if (!_currentChallengePlaying) {
        Lum::Error("ChallengeManager.LoadChallenge.CurrentChallengeNull",
                   "Call SetCurrentChallenge before calling LoadChallenge");
        return false;
    }
    const QString id = *_currentChallengePlaying->ChallengeId;
    if (!Find(id)) {
        Lum::Error("ChallengeManager.LoadChallenge.UnknownChallenge", "There is no game for " + id);
        return false;
    }
    // The id is known by now, so this fails when no runner is installed or the challenge has no
    // prefab data.
    if (!CanPlay(id)) {
        // Listed, so that the list keeps its order, but not in this build.
        Lum::Warn("ChallengeManager.LoadChallenge.NotBuilt", "There is no game for " + id);
        return false;
    }
    // Fired before the runner gets the challenge, so listeners hear of the start before any event
    // that the runner raises while loading.
    GameEventManager::Instance().FireGameEvent(GameEvent::OnChallengeStarted, {id, _currentChallengeWasRequest});
    Runner()->Load(Find(id), EnumName(_challengeDataPrefabAssetBundle), *this);
    return true;
}

void ChallengeManager::EndCurrentChallenge(bool wasCompleted) {
    if (_currentChallengePlaying && wasCompleted)
        OnChallengeCompleted();
    else if (_currentChallengePlaying)
        RefundIfFailedBeforeAnyRound();
    // Cleared only after the event and the refund, since the refund needs the payment and
    // listeners may still ask for the current request's configuration. A second call then finds
    // nothing chosen and neither announces nor refunds.
    _currentChallengePlaying.reset();
    _currentChallengePayment.reset();
}

void ChallengeManager::RefundIfFailedBeforeAnyRound() {
    const GameBase* game = ChallengeInstance();
    // As a trick that fails gives back what it cost.
    if (game && game->FailedBeforeAnyRound())
        GiveBackPayment();
}

// Unlike the refund at a normal end, this also pays back when there is no game yet, as when the
// connection drops during loading. Only a game that was played out keeps its price.
int ChallengeManager::RefundChallengeCutShort() {
    const GameBase* game = ChallengeInstance();
    return game && game->PlayedOut() ? 0 : GiveBackPayment();
}

int ChallengeManager::GiveBackPayment() {
    // Takes the record out before paying, so a payment can't be returned twice: for a price of 5
    // the first call adds 5 items and returns 5, and the next returns 0.
    const std::optional<Payment> payment = std::exchange(_currentChallengePayment, std::nullopt);
    if (!payment || payment->amount <= 0)
        return 0;
    DataPersistenceManager& saved = DataPersistenceManager::Instance();
    saved.Profile().Inventory.AddItemAmount(payment->itemId, payment->amount);
    // Saved at once, so the returned items don't wait for some later save.
    saved.Save();
    return payment->amount;
}

bool ChallengeManager::CloseChallengeImmediately() {
    return Runner() && Runner()->CloseImmediately();
}

GameBase* ChallengeManager::ChallengeInstance() const {
    return Runner() ? Runner()->Game() : nullptr;
}

bool ChallengeManager::IsChallengePlaying() const {
    return Runner() && Runner()->IsPlaying();
}

} // namespace Quor::Tumbo
