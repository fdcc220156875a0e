/*
 * Checks goal conditions against the current robot at the moment of asking, and describes their
 * fields so that they can be read from JSON by registered type name.
 */
#include "robot/goals/RobotConditions.h"

#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"

namespace Quor::Tumbo {

bool CurrentMoodCondition::ConditionMet(const GameEventWrapper*) const {
    const RobotPtr robot = CurrentRobot();
    const auto emotion = std::size_t(Mood);
    // The robot is tested before its values are read, and the size check rejects a mood number
    // without an emotion.
    return robot && emotion < robot->EmotionValues().size() &&
           IsWithin(robot->EmotionValues()[emotion], UseMinMood, MinMood, UseMaxMood, MaxMood);
}

void CurrentMoodCondition::Describe(JsonFields& f) {
    f("Mood", Mood);
    f("UseMinMood", UseMinMood);
    f("MinMood", MinMood);
    f("UseMaxMood", UseMaxMood);
    f("MaxMood", MaxMood);
}

bool CurrentEnrolledFacesCondition::ConditionMet(const GameEventWrapper*) const {
    const RobotPtr robot = CurrentRobot();
    // With no robot the count is 0, which still meets an equality test against a target of 0.
    return CompareConditionValues(robot ? float(robot->EnrolledFaces().size()) : 0, float(TargetFaces), compareType);
}

void CurrentEnrolledFacesCondition::Describe(JsonFields& f) {
    f("TargetFaces", TargetFaces);
    f("compareType", compareType);
}

void RegisterRobotConditions() {
    // Documents refer to the type by this string, so it must stay the same if the class is
    // renamed.
    GoalCondition::JsonTypes().Add<CurrentMoodCondition>("Quor.Tumbo.CurrentMoodCondition");
    GoalCondition::JsonTypes().Add<CurrentEnrolledFacesCondition>("Quor.Tumbo.CurrentEnrolledFacesCondition");
}

} // namespace Quor::Tumbo
