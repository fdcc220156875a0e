/*
 * Answers goal conditions from the game being played, which each test looks up afresh through the
 * challenge host, so that no condition keeps a game pointer between events. Without a host or a
 * game the test fails. The accuracy test takes its number from the event, while the others ask the
 * game and ignore the event's contents. The Describe methods tie the fields to their document
 * keys, and RegisterGameConditions ties type names to the structs.
 */
#include "games/framework/GameConditions.h"

#include "games/framework/GameBase.h"
#include "games/framework/IChallengeHost.h"

namespace Quor::Tumbo {
namespace {

const GameBase* RunningGame() {
    const IChallengeHost* hub = IChallengeHost::Find();
    return hub ? hub->GetChallengeInstance() : nullptr;
}

} // namespace

// A running game is required even though the number comes from the event. The values are tested
// for null before the lookup, and an event without the accuracy key leaves the condition unmet,
// whatever the comparison.
bool ChallengeAccuracyCondition::IsMetBy(const ChallengeGameEvent& event) const {
    const GameValues& values = event.GameSpecificValues;
    return RunningGame() && values && values->contains(kConditionKey) &&
           CompareConditionValues(values->at(kConditionKey), TargetAcc, compareType);
}

void ChallengeAccuracyCondition::Describe(JsonFields& f) {
    f("TargetAcc", TargetAcc);
    f("compareType", compareType);
}

bool ChallengeRoundsWonCondition::IsMetBy(const ChallengeGameEvent&) const {
    const GameBase* game = RunningGame();
    if (!game)
        return false;
    const int won = IsPlayer ? game->HumanRoundsWon() : game->TumboRoundsWon();
    // The two forms are exact opposites: with RoundsWon at 3, two wins meet the LessThan form and
    // three wins meet the other.
    return LessThan ? won < RoundsWon : won >= RoundsWon;
}

void ChallengeRoundsWonCondition::Describe(JsonFields& f) {
    f("IsPlayer", IsPlayer);
    f("RoundsWon", RoundsWon);
    f("LessThan", LessThan);
}

bool ChallengeTimePlayedCondition::IsMetBy(const ChallengeGameEvent&) const {
    const GameBase* game = RunningGame();
    return game && CompareConditionValues(game->GetGameTimeElapsedInSeconds(), TargetTime, compareType);
}

void ChallengeTimePlayedCondition::Describe(JsonFields& f) {
    f("TargetTime", TargetTime);
    f("compareType", compareType);
}

bool ChallengeTotalScoreCondition::IsMetBy(const ChallengeGameEvent&) const {
    const GameBase* game = RunningGame();
    return game && CompareConditionValues(float(IsPlayer ? game->HumanScoreTotal() : game->TumboScoreTotal()),
                                          float(TargetScore), compareType);
}

void ChallengeTotalScoreCondition::Describe(JsonFields& f) {
    f("IsPlayer", IsPlayer);
    f("TargetScore", TargetScore);
    f("compareType", compareType);
}

bool NumberOfPlayersCondition::IsMetBy(const ChallengeGameEvent&) const {
    const GameBase* game = RunningGame();
    return game && CompareConditionValues(float(game->GetPlayerCount()), float(NumPlayers), compareType);
}

void NumberOfPlayersCondition::Describe(JsonFields& f) {
    f("NumPlayers", NumPlayers);
    f("compareType", compareType);
}

void RegisterGameConditions() {
    auto& types = GoalCondition::JsonTypes();
    types.Add<ChallengeAccuracyCondition>("Quor.Tumbo.ChallengeAccuracyCondition");
    types.Add<ChallengeRoundsWonCondition>("Quor.Tumbo.ChallengeRoundsWonCondition");
    types.Add<ChallengeTimePlayedCondition>("Quor.Tumbo.ChallengeTimePlayedCondition");
    types.Add<ChallengeTotalScoreCondition>("Quor.Tumbo.ChallengeTotalScoreCondition");
    types.Add<NumberOfPlayersCondition>("Quor.Tumbo.NumberOfPlayersCondition");
}

} // namespace Quor::Tumbo
