#pragma once

// The goal conditions that read the player's progress or the calendar, whatever the event.

#include "data/goals/GoalCondition.h"
#include "messages/shared/UnlockEnums.h"

namespace Quor::Tumbo {

/// `Available` is what can be earned but has not been yet.
enum class UnlockableState { Locked, Available, Unlocked };
TUMBO_ENUM_NAMES(UnlockableState, Locked, Available, Unlocked)

/// Met while a count of the player's sessions keeps to the bounds that are in use.
struct SessionCountCondition : GoalCondition {
    bool UseMinSession = false;
    int MinSession = 0;
    bool UseMaxSession = false;
    int MaxSession = 0;

    void Describe(JsonFields& f) override;

protected:
    bool IsWithinSessions(int count) const {
        return IsWithin(count, UseMinSession, MinSession, UseMaxSession, MaxSession);
    }
};

struct CurrentDailyStreakCondition : SessionCountCondition {
    bool ConditionMet(const GameEventWrapper*) const override;
};

struct CurrentTotalSessionsCondition : SessionCountCondition {
    bool ConditionMet(const GameEventWrapper*) const override;
};

struct CurrentTotalChallengePlayedCondition : GoalCondition {
    QString ChallengeID;
    bool UseMinGames = false;
    int MinGames = 0;
    bool UseMaxGames = false;
    int MaxGames = 0;

    bool ConditionMet(const GameEventWrapper*) const override;
    void Describe(JsonFields& f) override;
};

/// Never met while the challenge itself is locked.
struct CurrentDifficultyUnlockedCondition : GoalCondition {
    QString ChallengeID;
    bool UseMinDiff = false;
    int MinDiff = 0;
    bool UseMaxDiff = false;
    int MaxDiff = 0;

    bool ConditionMet(const GameEventWrapper*) const override;
    void Describe(JsonFields& f) override;
};

/// Met by at least that many of the item.
struct CurrentInventoryCondition : GoalCondition {
    QString ItemType;
    int ItemCount = 0;

    bool ConditionMet(const GameEventWrapper*) const override;
    void Describe(JsonFields& f) override;
};

struct CurrentUnlockCondition : GoalCondition {
    UnlockId Unlocked{};
    UnlockableState State{};

    bool ConditionMet(const GameEventWrapper*) const override;
    void Describe(JsonFields& f) override;
};

/// Met on the day of this English name, "Monday", as it is in UTC.
struct CurrentWeekdayCondition : GoalCondition {
    QString DayName;

    bool ConditionMet(const GameEventWrapper*) const override;
    void Describe(JsonFields& f) override;
};

} // namespace Quor::Tumbo
