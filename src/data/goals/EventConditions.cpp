/*
 * Compares fields of one game event with the values authored in each condition.
 * `EventCondition::ConditionMet` has already rejected null events and other record types, so each
 * `IsMetBy` gets a record of its own kind. The `Describe` methods tie the fields to the keys used
 * in goal documents, so a changed key no longer matches documents already written.
 */
#include "data/goals/EventConditions.h"

namespace Quor::Tumbo {

bool ChallengeDifficultyCondition::IsMetBy(const ChallengeGameEvent& event) const {
    return event.Difficulty == Difficulty;
}

void ChallengeDifficultyCondition::Describe(JsonFields& f) {
    f("Difficulty", Difficulty);
}

bool ChallengeEndedIntensityCondition::IsMetBy(const ChallengeGameEvent& event) const {
    // An exact match, not a minimum: with the flag false, a high-intensity game does not meet the
    // condition.
    return event.HighIntensity == IsHighIntensity;
}

void ChallengeEndedIntensityCondition::Describe(JsonFields& f) {
    f("IsHighIntensity", IsHighIntensity);
}

bool ChallengeIDCondition::IsMetBy(const ChallengeGameEvent& event) const {
    return event.GameID == ChallengeID;
}

void ChallengeIDCondition::Describe(JsonFields& f) {
    f("ChallengeID", ChallengeID);
}

bool ChallengeLeaderCondition::IsMetBy(const ChallengeGameEvent& event) const {
    // Comparing two booleans covers both directions. At 5 to 5 the left side is false, so only a
    // condition with `IsPlayerWinning` false is met.
    return (event.PlayerScore > event.TumboScore) == IsPlayerWinning;
}

void ChallengeLeaderCondition::Describe(JsonFields& f) {
    f("IsPlayerWinning", IsPlayerWinning);
}

bool ChallengeScoreCondition::IsMetBy(const ChallengeGameEvent& event) const {
    const int score = IsPlayer ? event.PlayerScore : event.TumboScore;
    // The score is the left operand: `GREATER` with a target of 5 is met by 6, not by 5.
    return CompareConditionValues(static_cast<float>(score), static_cast<float>(TargetScore), compareType);
}

void ChallengeScoreCondition::Describe(JsonFields& f) {
    f("IsPlayer", IsPlayer);
    f("TargetScore", TargetScore);
    f("compareType", compareType);
}

bool ChallengeSpecificGameCondition::IsMetBy(const ChallengeGameEvent& event) const {
    const GameValues& values = event.GameSpecificValues;
    // The values may be absent, so they are tested before the key, and the key before `at`. A
    // missing key never meets the condition, not even with `NOT`.
    return values && values->contains(ConditionKey) &&
           CompareConditionValues(values->at(ConditionKey), TargetValue, compareType);
}

void ChallengeSpecificGameCondition::Describe(JsonFields& f) {
    f("TargetValue", TargetValue);
    f("ConditionKey", ConditionKey);
    f("compareType", compareType);
}

bool ChallengeWinnerCondition::IsMetBy(const ChallengeGameEvent& event) const {
    return event.PlayerWin == PlayerWin;
}

void ChallengeWinnerCondition::Describe(JsonFields& f) {
    f("PlayerWin", PlayerWin);
}

bool ChallengeDifficultyUnlockedCondition::IsMetBy(const DifficultyUnlockedGameEvent& event) const {
    // The floor of 1 keeps difficulty 0 from counting. An authored 0 or 1 is met from 1 upwards,
    // an authored 3 by 3 and 4 but not by 2.
    return event.GameID == ChallengeID && event.NewDifficulty >= std::max(1, Difficulty);
}

void ChallengeDifficultyUnlockedCondition::Describe(JsonFields& f) {
    f("ChallengeID", ChallengeID);
    f("Difficulty", Difficulty);
}

bool FreeplayBehaviorCondition::IsMetBy(const BehaviorSuccessGameEvent& event) const {
    return event.Behavior == Behavior;
}

void FreeplayBehaviorCondition::Describe(JsonFields& f) {
    f("Behavior", Behavior);
}

bool TimedIntervalCondition::IsMetBy(const TimedIntervalGameEvent& event) const {
    // Both sides are floats, so `EQUAL` needs exactly the authored time; the inclusive comparisons
    // also accept times beyond it.
    return CompareConditionValues(event.TargetTime_Sec, TargetTime, compareType);
}

void TimedIntervalCondition::Describe(JsonFields& f) {
    f("TargetTime", TargetTime);
    f("compareType", compareType);
}

bool UnlockIDCondition::IsMetBy(const UnlockableGameEvent& event) const {
    return event.Unlock == Unlocked;
}

void UnlockIDCondition::Describe(JsonFields& f) {
    f("Unlocked", Unlocked);
}

} // namespace Quor::Tumbo
