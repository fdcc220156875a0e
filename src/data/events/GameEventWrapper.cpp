/*
 * Fills the typed records from a list of loosely typed arguments. Each derived `Init` first lets
 * its base class do its part, then names its own fields in the order of the arguments.
 */
#include "data/events/GameEventWrapper.h"

namespace Quor::Tumbo {
namespace {

template <class Field>
void ReadArg(const GameEventArgs& args, std::size_t position, Field& field) {
    // The type must match exactly, as nothing is converted: an int given for the float
    // `TargetTime_Sec` leaves it at 0.
    if (position < args.size() && std::holds_alternative<Field>(args[position]))
        field = std::get<Field>(args[position]);
}

template <class... Fields>
void ReadArgs(const GameEventArgs& args, Fields&... fields) {
    // The fold over the comma runs from left to right, so the fields get positions 0, 1, 2 and so
    // on in the order they are passed.
    std::size_t position = 0;
    (ReadArg(args, position++, fields), ...);
}

} // namespace

void GameEventWrapper::Init(GameEvent event, const GameEventArgs&) {
    _gameEventEnum = event;
}

void ChallengeStartedGameEvent::Init(GameEvent event, const GameEventArgs& args) {
    GameEventWrapper::Init(event, args);
    ReadArgs(args, GameID, RequestedGame);
}

void ChallengeGameEvent::Init(GameEvent event, const GameEventArgs& args) {
    GameEventWrapper::Init(event, args);
    ReadArgs(args, GameID, Difficulty, PlayerWin, PlayerScore, TumboScore, HighIntensity, GameSpecificValues);
}

void NewHighScoreGameEvent::Init(GameEvent event, const GameEventArgs& args) {
    // The base class reads positions 0 to 6, which makes the old high score the eighth argument. A
    // field added to `ChallengeGameEvent::Init` shifts it, and this number must follow.
    constexpr std::size_t kAfterChallengeFields = 7;
    ChallengeGameEvent::Init(event, args);
    ReadArg(args, kAfterChallengeFields, OldHighScore);
}

void DifficultyUnlockedGameEvent::Init(GameEvent event, const GameEventArgs& args) {
    GameEventWrapper::Init(event, args);
    ReadArgs(args, GameID, NewDifficulty);
}

void UnlockableGameEvent::Init(GameEvent event, const GameEventArgs& args) {
    GameEventWrapper::Init(event, args);
    ReadArgs(args, Unlock);
}

void SessionStartedGameEvent::Init(GameEvent event, const GameEventArgs& args) {
    GameEventWrapper::Init(event, args);
    ReadArgs(args, CurrentStreak);
}

void BehaviorSuccessGameEvent::Init(GameEvent event, const GameEventArgs& args) {
    GameEventWrapper::Init(event, args);
    ReadArgs(args, Behavior);
}

void TimedIntervalGameEvent::Init(GameEvent event, const GameEventArgs& args) {
    GameEventWrapper::Init(event, args);
    ReadArgs(args, TargetTime_Sec);
}

} // namespace Quor::Tumbo
