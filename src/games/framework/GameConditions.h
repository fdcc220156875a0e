#pragma once

// The goal conditions that read the running game. None is met while no game runs.

#include "data/events/GameEventWrapper.h"
#include "data/goals/GoalCondition.h"

namespace Quor::Tumbo {

/// Tests the person's accuracy that the game reports with its end.
struct ChallengeAccuracyCondition : EventCondition<ChallengeGameEvent> {
    static constexpr const char* kConditionKey = "PlayerAccuracy";

    float TargetAcc = 0;
    ComparisonType compareType{};

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

/// With `LessThan`, met while that side has won fewer than `RoundsWon` rounds.
struct ChallengeRoundsWonCondition : EventCondition<ChallengeGameEvent> {
    bool IsPlayer = false;
    int RoundsWon = 0;
    bool LessThan = false;

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

/// In seconds since the game began.
struct ChallengeTimePlayedCondition : EventCondition<ChallengeGameEvent> {
    float TargetTime = 0;
    ComparisonType compareType{};

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

/// The points of the whole game, not of the round.
struct ChallengeTotalScoreCondition : EventCondition<ChallengeGameEvent> {
    bool IsPlayer = false;
    int TargetScore = 0;
    ComparisonType compareType{};

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

struct NumberOfPlayersCondition : EventCondition<ChallengeGameEvent> {
    int NumPlayers = 0;
    ComparisonType compareType{};

    bool IsMetBy(const ChallengeGameEvent& event) const override;
    void Describe(JsonFields& f) override;
};

/// Lets documents name these conditions. Call it before one is loaded.
void RegisterGameConditions();

} // namespace Quor::Tumbo
