/*
 * Maps the type names found in goal documents to condition classes, and holds the numeric
 * comparison that conditions share. The table is filled in its constructor and handed out by
 * reference, so other code can add its own classes to the same table.
 */
#include "data/goals/GoalCondition.h"

#include "data/goals/EventConditions.h"
#include "data/goals/StateConditions.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {
namespace {

struct ConditionTable : JsonTypeTable<GoalCondition> {
    ConditionTable() {
        // The strings are what documents give as "$type". They are separate from the C++ names, so
        // renaming a class must leave its string alone.
        Add<GoalCondition>("Quor.Tumbo.GoalCondition");
        Add<ChallengeDifficultyCondition>("Quor.Tumbo.ChallengeDifficultyCondition");
        Add<ChallengeDifficultyUnlockedCondition>("Quor.Tumbo.ChallengeDifficultyUnlockedCondition");
        Add<ChallengeEndedIntensityCondition>("Quor.Tumbo.ChallengeEndedIntensityCondition");
        Add<ChallengeIDCondition>("Quor.Tumbo.ChallengeIDCondition");
        Add<ChallengeLeaderCondition>("Quor.Tumbo.ChallengeLeaderCondition");
        Add<ChallengeScoreCondition>("Quor.Tumbo.ChallengeScoreCondition");
        Add<ChallengeSpecificGameCondition>("Quor.Tumbo.ChallengeSpecificGameCondition");
        Add<ChallengeWinnerCondition>("Quor.Tumbo.ChallengeWinnerCondition");
        Add<CurrentDailyStreakCondition>("Quor.Tumbo.CurrentDailyStreakCondition");
        Add<CurrentDifficultyUnlockedCondition>("Quor.Tumbo.CurrentDifficultyUnlockedCondition");
        Add<CurrentInventoryCondition>("Quor.Tumbo.CurrentInventoryCondition");
        Add<CurrentTotalChallengePlayedCondition>("Quor.Tumbo.CurrentTotalChallengePlayedCondition");
        Add<CurrentTotalSessionsCondition>("Quor.Tumbo.CurrentTotalSessionsCondition");
        Add<CurrentUnlockCondition>("Quor.Tumbo.CurrentUnlockCondition");
        Add<CurrentWeekdayCondition>("Quor.Tumbo.CurrentWeekdayCondition");
        Add<FreeplayBehaviorCondition>("Quor.Tumbo.FreeplayBehaviorCondition");
        Add<TimedIntervalCondition>("Quor.Tumbo.TimedIntervalCondition");
        Add<UnlockIDCondition>("Quor.Tumbo.UnlockIDCondition");
    }
};

} // namespace

JsonTypeTable<GoalCondition>& GoalCondition::JsonTypes() {
    // Returned as the base type, which hides the local table class but still lets callers use
    // `Add`.
    return Runtime::Service<ConditionTable>();
}

bool GoalCondition::CompareConditionValues(float value, float target, ComparisonType type) {
    // `value` is the measured side and `target` the authored one. With 5 against 5, `EQUAL` and
    // both inclusive types hold, while `GREATER`, `LESS` and `NOT` fail.
    switch (type) {
    case ComparisonType::GREATER:
        return value > target;
    case ComparisonType::LESS:
        return value < target;
    case ComparisonType::EQUAL:
        // Exact float equality without a tolerance, which suits whole numbers such as scores
        // better than computed fractions.
        return value == target;
    case ComparisonType::GREATER_INCLUSIVE:
        return value >= target;
    case ComparisonType::LESS_INCLUSIVE:
        return value <= target;
    case ComparisonType::NOT:
        return value != target;
    }
    // Reached only by a value outside the enumerators, for instance one cast from a number.
    return false;
}

} // namespace Quor::Tumbo
