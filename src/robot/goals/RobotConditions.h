#pragma once

// The goal conditions that read the connected robot.

#include "data/goals/GoalCondition.h"
#include "messages/shared/MoodEnums.h"

namespace Quor::Tumbo {

/// Never met without a robot.
struct CurrentMoodCondition : GoalCondition {
    /// Only its number counts: it picks the emotion of that number, so `Sad` reads `Calm`.
    SimpleMoodType Mood{};
    bool UseMinMood = false;
    float MinMood = 0;
    bool UseMaxMood = false;
    float MaxMood = 0;

    bool ConditionMet(const GameEventWrapper*) const override;
    void Describe(JsonFields& f) override;
};

/// Without a robot there are no faces.
struct CurrentEnrolledFacesCondition : GoalCondition {
    int TargetFaces = 0;
    ComparisonType compareType{};

    bool ConditionMet(const GameEventWrapper*) const override;
    void Describe(JsonFields& f) override;
};

/// Lets documents name these conditions. Call it before one is loaded.
void RegisterRobotConditions();

} // namespace Quor::Tumbo
