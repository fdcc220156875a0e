#pragma once

#include "data/rewards/RewardedActionData.h"
#include "platform/json/OrderedMap.h"
#include "platform/scene/SceneObject.h"

#include <map>

namespace Quor::Tumbo {

class GameEventWrapper;

/// Keeps the authored rewarded actions, and what has been earned in a challenge until its last screen has shown it.
class RewardedActionManager : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using ActionReward = std::pair<RewardedActionPtr, int>;

    static constexpr int kNoNewDifficulty = -1;

    /// Null while there is none.
    static RewardedActionManager* Instance();
    static QString RewardedActionsDirectory();

    /// The actions of each event, in the document's order.
    std::map<GameEvent, std::vector<RewardedActionPtr>> RewardEventMap;
    /// The amounts that wait for the inventory.
    OrderedMap<RewardedActionPtr, int> PendingActionRewards;
    int NewDifficultyUnlock = kNoNewDifficulty;
    /// The robot's level-ups less its level-downs.
    int NewSkillChange = 0;

    static QString EnergyID();
    static QString CoinID();
    static QString SparkID();

    bool RewardPending() const { return !PendingActionRewards.empty(); }
    bool NewDifficultyPending() const { return NewDifficultyUnlock != kNoNewDifficulty; }
    bool NewSkillChangePending() const { return NewSkillChange > 0; }
    int TotalPendingEnergy() const;

    /// Saves, and then nothing is pending.
    void SendPendingRewardsToInventory();
    void ResetPendingRewards();
    /// For developers: makes that much energy pending.
    void FakeRewardPending(int count);

    /// Loads the document that the rewards configuration names.
    void LoadData();
    /// Throws FileError or JsonError, and has then added nothing.
    void LoadRewardedActions(const QString& path);

    static bool RewardConditionsMet(const RewardedActionData& action, const GameEventWrapper* event);
    /// Of equal amounts the first wins. False for an empty list.
    static bool TryGetHighestValueReward(const std::vector<ActionReward>& rewards, ActionReward& best);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};

} // namespace Quor::Tumbo
