/*
 * Declares conditions that are decided by the event passed in, without looking at saved progress.
 * Each derives from `EventCondition` with the record type it can read, which makes any other
 * event, or none, fail before `IsMetBy` is called. The public fields hold the authored values and
 * are filled through `Describe`. A new condition also needs an entry in the table behind
 * `GoalCondition::JsonTypes` before documents can name it.
 */
#pragma once

// The goal conditions that read the game event alone.

#include "data/events/GameEventWrapper.h"
#include "data/goals/GoalCondition.h"

namespace Quor::Tumbo {

struct ChallengeDifficultyCondition : EventCondition<ChallengeGameEvent> {
    // Must equal the event's difficulty; a harder game does not count.
    int Difficulty = 0;

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

struct ChallengeEndedIntensityCondition : EventCondition<ChallengeGameEvent> {
    bool IsHighIntensity = false;

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

struct ChallengeIDCondition : EventCondition<ChallengeGameEvent> {
    QString ChallengeID;

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

/// A tie counts as the robot leading.
struct ChallengeLeaderCondition : EventCondition<ChallengeGameEvent> {
    bool IsPlayerWinning = false;

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

struct ChallengeScoreCondition : EventCondition<ChallengeGameEvent> {
    // Selects whose score is tested: the player's when true, the robot's when false.
    bool IsPlayer = false;
    int TargetScore = 0;
    // Value-initialized to `GREATER`, the first enumerator, so by default the score must lie
    // strictly above the target.
    ComparisonType compareType{};

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

/// Tests one of the game's own named values.
struct ChallengeSpecificGameCondition : EventCondition<ChallengeGameEvent> {
    float TargetValue = 0;
    // Looked up as written among the event's values; an event without this key does not meet the
    // condition.
    QString ConditionKey;
    ComparisonType compareType{};

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

struct ChallengeWinnerCondition : EventCondition<ChallengeGameEvent> {
    // False asks for a game that the player did not win, rather than switching the test off.
    bool PlayerWin = false;

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

/// Met by this difficulty or a higher one, but never by the first, which is always open.
struct ChallengeDifficultyUnlockedCondition : EventCondition<DifficultyUnlockedGameEvent> {
    QString ChallengeID;
    // Values below 1 act as 1, so the default of 0 accepts any newly unlocked difficulty from 1
    // up.
    int Difficulty = 0;

    bool IsMetBy(const DifficultyUnlockedGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

struct FreeplayBehaviorCondition : EventCondition<BehaviorSuccessGameEvent> {
    BehaviorObjective Behavior{};

    bool IsMetBy(const BehaviorSuccessGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

struct TimedIntervalCondition : EventCondition<TimedIntervalGameEvent> {
    // In seconds, like the event's `TargetTime_Sec` that it is compared with.
    float TargetTime = 0;
    ComparisonType compareType{};

    bool IsMetBy(const TimedIntervalGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

struct UnlockIDCondition : EventCondition<UnlockableGameEvent> {
    UnlockId Unlocked{};

    bool IsMetBy(const UnlockableGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

} // namespace Quor::Tumbo
