#pragma once

#include "data/events/GameEvent.h"

#include <map>
#include <vector>

namespace Quor::Tumbo {

class JsonFields;

/// One named skill value as it is authored: a chance, a delay, a curve index.
struct GameSkillTuple {
    QString name;
    float val = 0;

    void Describe(JsonFields& f);
};

/// One rung of a game's skill ladder.
class GameSkillLevelConfig {
public:
    std::map<QString, float> SkillMap;
    float UpperBoundThreshold = 0.7f; ///< The robot plays worse when it wins a greater share of the points than this,
    float LowerBoundThreshold = 0.3f; ///< and better when it wins a smaller share than this.

    void Describe(JsonFields& f);

private:
    std::vector<GameSkillTuple> _skillsArray;
};

/// How well the robot can play one game, and which game events move it up and down that ladder.
class GameSkillConfig {
public:
    /// Whether the event has the robot's win ratio evaluated.
    bool IsLevelChangeEvent(GameEvent event) const { return Contains(_evaluateLevelChangeEvent, event); }
    /// Whether it counts as one point for the player or the robot.
    bool IsChallengePointEvent(GameEvent event) const { return Contains(_challengePointEvent, event); }
    bool IsResetPointEvent(GameEvent event) const { return Contains(_resetPointsEvent, event); }

    /// Whether an evaluation waits for a number of points, so that quitting early proves nothing.
    bool UsePointThreshold() const { return _usePointThreshold; }
    int ComparedPointThreshold() const { return _comparedPointThreshold; }

    /// The nearest level that there is; null when there are none.
    const GameSkillLevelConfig* GetCurrLevelConfig(int level) const;
    /// The number of levels, not the highest index.
    int GetMaxLevel() const { return static_cast<int>(_levels.size()); }

    void Describe(JsonFields& f);

private:
    using Events = std::vector<SerializableGameEvents>;

    static bool Contains(const Events& events, GameEvent event);

    Events _evaluateLevelChangeEvent;
    Events _challengePointEvent;
    Events _resetPointsEvent;
    bool _usePointThreshold = false;
    int _comparedPointThreshold = 0;
    std::vector<GameSkillLevelConfig> _levels;
};

} // namespace Quor::Tumbo
