/*
 * Loads the authored rewarded actions into a map by event, and moves earned amounts from a pending
 * list into the player's inventory. Loading starts in Start, so the event map is empty until then.
 * Pending amounts are paid out on request or when the object is destroyed, and the new difficulty
 * and skill change are cleared with them.
 */
#include "data/rewards/RewardedActionManager.h"

#include "data/goals/GoalCondition.h"
#include "data/rewards/GenericRewardsConfig.h"
#include "data/save/DataPersistenceManager.h"
#include "engine/assets/PlatformUtil.h"
#include "platform/files/Files.h"
#include "platform/scene/OnlyInstance.h"

#include <QDir>

namespace Quor::Tumbo {

RewardedActionManager* RewardedActionManager::Instance() {
    return SceneInstance<RewardedActionManager>::Find();
}

QString RewardedActionManager::RewardedActionsDirectory() {
    return PlatformUtil::GetResourcesFolder("RewardedActions");
}

QString RewardedActionManager::EnergyID() {
    return GenericRewardsConfig::Instance().EnergyID;
}

QString RewardedActionManager::CoinID() {
    return GenericRewardsConfig::Instance().CoinID;
}

QString RewardedActionManager::SparkID() {
    return GenericRewardsConfig::Instance().SparkID;
}

void RewardedActionManager::OnEnable() {
    BecomeOnlyInstance(this);
}

void RewardedActionManager::Start() {
    LoadData();
}

void RewardedActionManager::OnDestroy() {
    // Whatever is still pending is paid out and saved here, since the pending list goes with this
    // object.
    SendPendingRewardsToInventory();
}

void RewardedActionManager::LoadData() {
    const QDir folder(RewardedActionsDirectory());
    const QString fileName = GenericRewardsConfig::Instance().RewardConfigFilename;
    // An exact name match among the folder's files; an empty or unmatched name logs an error and
    // leaves the map as it was.
    if (folder.entryList(QDir::Files).contains(fileName))
        LoadRewardedActions(folder.filePath(fileName));
    else
        Lum::Error(this, "No Reward Data to load in " + RewardedActionsDirectory());
}

void RewardedActionManager::LoadRewardedActions(const QString& path) {
    Lum::Debug(this, "LoadRewardedActionData from " + QFileInfo(path).fileName());
    // The whole document is read and parsed before the map is touched, so a failure adds nothing.
    // Loading the same document twice appends its actions twice.
    const auto document = FromJsonText<RewardedActionListData>(ReadDataFile(path));
    for (const RewardedActionPtr& action : document.RewardedActions)
        RewardEventMap[action->RewardEvent.Value()].push_back(action);
}

int RewardedActionManager::TotalPendingEnergy() const {
    int total = 0;
    for (const auto& [action, amount] : PendingActionRewards) {
        // Other items are skipped: pending amounts of 5 energy, 3 sparks and 10 energy give 15.
        if (action->Reward.ItemID == EnergyID())
            total += amount;
    }
    return total;
}

void RewardedActionManager::SendPendingRewardsToInventory() {
    DataPersistenceManager& saveData = DataPersistenceManager::Instance();
    // Taken out first: the inventory's listeners may come back here.
    for (const auto& [action, amount] : std::exchange(PendingActionRewards, {}))
        saveData.Profile().Inventory.AddItemAmount(action->Reward.ItemID, amount);
    saveData.Save();
    // The amounts are already taken out; this also clears the new difficulty and the skill change.
    ResetPendingRewards();
}

void RewardedActionManager::ResetPendingRewards() {
    PendingActionRewards.clear();
    NewDifficultyUnlock = kNoNewDifficulty;
    NewSkillChange = 0;
}

void RewardedActionManager::FakeRewardPending(int count) {
    const auto action = std::make_shared<RewardedActionData>();
    action->Reward = {.ItemID = EnergyID(), .Amount = count, .DescriptionKey = "FAKE"};
    // The key is a fresh pointer, so each call adds an entry of its own instead of replacing an
    // earlier one.
    PendingActionRewards[action] = count;
}

bool RewardedActionManager::RewardConditionsMet(const RewardedActionData& action, const GameEventWrapper* event) {
    // An action without conditions passes, as all_of is true for an empty list.
    return std::ranges::all_of(action.EventConditions,
                               [event](const auto& condition) { return condition->ConditionMet(event); });
}

bool RewardedActionManager::TryGetHighestValueReward(const std::vector<ActionReward>& rewards, ActionReward& best) {
    if (rewards.empty()) {
        best = {};
        Lum::Warn("RewardedActionManager.GetHighestValueReward",
                  "Attempted to get HighestValueReward from empty or NULL rewards list");
        return false;
    }
    // Compares the amounts only, whatever the item: 5, 20 and 20 give the second entry.
    best = *std::ranges::max_element(rewards, {}, &ActionReward::second);
    return true;
}

} // namespace Quor::Tumbo
