/*
 * Describes authored rewards and their list for JSON, and copies an action by way of that same
 * description.
 */
#include "data/rewards/RewardedActionData.h"

#include "data/goals/GoalCondition.h"

namespace Quor::Tumbo {

void RewardData::Describe(JsonFields& f) {
    f("ItemID", ItemID);
    f("Amount", Amount);
    f("DescriptionKey", DescriptionKey);
}

RewardedActionData RewardedActionData::Copy() const {
    // A plain copy would share the conditions through their pointers; the round trip builds new
    // ones, but carries only what Describe lists.
    auto copy = FromJson<RewardedActionData>(ToJson(*this));
    copy.Id = 0;
    return copy;
}

void RewardedActionData::Describe(JsonFields& f) {
    f("Id", Id);
    f("RewardEvent", RewardEvent);
    f("EventConditions", EventConditions);
    f("Reward", Reward);
}

void RewardedActionListData::Describe(JsonFields& f) {
    f("RewardedActions", RewardedActions);
}

} // namespace Quor::Tumbo
