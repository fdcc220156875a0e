#pragma once

#include "data/events/GameEvent.h"

#include <memory>
#include <vector>

namespace Quor::Tumbo {

class GoalCondition;
class JsonFields;

struct RewardData {
    QString ItemID = "experience";
    int Amount = 0;
    QString DescriptionKey = "reward.description.Missing";

    void Describe(JsonFields& f);
};

/// An authored reward, with the game event that grants it and the conditions that this event has to meet.
struct RewardedActionData {
    std::uint32_t Id = 0;
    SerializableGameEvents RewardEvent;
    std::vector<std::shared_ptr<GoalCondition>> EventConditions;
    RewardData Reward;

    /// With conditions of its own, and `Id` 0.
    RewardedActionData Copy() const;

    void Describe(JsonFields& f);
};

using RewardedActionPtr = std::shared_ptr<const RewardedActionData>;

/// The rewarded-actions document.
struct RewardedActionListData {
    std::vector<RewardedActionPtr> RewardedActions;

    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
