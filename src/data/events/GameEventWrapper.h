#pragma once

// The typed records of raised game events. Each takes its fields from the event's arguments by position, in the order
// shown; an argument that is missing or of another type leaves the field's default.

#include "data/events/GameEvent.h"
#include "messages/shared/BehaviorEnums.h"
#include "messages/shared/UnlockEnums.h"

#include <map>
#include <memory>
#include <variant>
#include <vector>

namespace Quor::Tumbo {

/// A game's own figures by name, such as "PlayerAccuracy".
using GameValues = std::shared_ptr<const std::map<QString, float>>;

/// `{}` is a position left empty.
using GameEventArg = std::variant<std::monostate, QString, int, bool, float, UnlockId, BehaviorObjective, GameValues>;
using GameEventArgs = std::vector<GameEventArg>;

class GameEventWrapper {
public:
    virtual ~GameEventWrapper() = default;

    virtual void Init(GameEvent event, const GameEventArgs& args);

    GameEvent GameEventEnum() const { return _gameEventEnum; }
    void SetGameEventEnum(GameEvent event) { _gameEventEnum = event; }

private:
    GameEvent _gameEventEnum{};
};

struct ChallengeStartedGameEvent : GameEventWrapper {
    QString GameID;
    bool RequestedGame = false;
    int Difficulty = 0; ///< Not an argument: it is not chosen yet.

    void Init(GameEvent event, const GameEventArgs& args) override;
};

struct ChallengeGameEvent : GameEventWrapper {
    QString GameID;
    int Difficulty = 0;
    bool PlayerWin = false;
    int PlayerScore = 0;
    int TumboScore = 0;
    bool HighIntensity = false;
    GameValues GameSpecificValues;

    void Init(GameEvent event, const GameEventArgs& args) override;
};

struct NewHighScoreGameEvent : ChallengeGameEvent {
    int OldHighScore = 0;

    void Init(GameEvent event, const GameEventArgs& args) override;
};

struct DifficultyUnlockedGameEvent : GameEventWrapper {
    QString GameID;
    int NewDifficulty = 0;

    void Init(GameEvent event, const GameEventArgs& args) override;
};

struct UnlockableGameEvent : GameEventWrapper {
    UnlockId Unlock{};

    void Init(GameEvent event, const GameEventArgs& args) override;
};

struct SessionStartedGameEvent : GameEventWrapper {
    int CurrentStreak = 0;

    void Init(GameEvent event, const GameEventArgs& args) override;
};

struct BehaviorSuccessGameEvent : GameEventWrapper {
    BehaviorObjective Behavior{};

    void Init(GameEvent event, const GameEventArgs& args) override;
};

struct TimedIntervalGameEvent : GameEventWrapper {
    float TargetTime_Sec = 0;

    void Init(GameEvent event, const GameEventArgs& args) override;
};

} // namespace Quor::Tumbo
