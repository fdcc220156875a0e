/*
 * Maps the skill ladder of a game to JSON and looks up its levels and events. Named values are
 * authored as an array and, after reading, are indexed in a map for lookups.
 */
#include "data/skills/GameSkillConfig.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

void GameSkillTuple::Describe(JsonFields& f) {
    f("name", name);
    f("val", val);
}

void GameSkillLevelConfig::Describe(JsonFields& f) {
    f("SkillsArray", _skillsArray);
    f("UpperBoundThreshold", UpperBoundThreshold);
    f("LowerBoundThreshold", LowerBoundThreshold);
    if (!f.IsReading())
        return;
    // Rebuilt from the array on every read, so no names linger from an earlier one. Where a name
    // occurs twice, the later value wins.
    SkillMap.clear();
    for (const GameSkillTuple& skill : _skillsArray)
        SkillMap[skill.name] = skill.val;
}

const GameSkillLevelConfig* GameSkillConfig::GetCurrLevelConfig(int level) const {
    // With 5 levels, 7 gives index 4 and -1 gives index 0. The empty check must come first,
    // because clamp is undefined when its upper limit is below its lower one.
    return _levels.empty() ? nullptr : &_levels[std::clamp(level, 0, GetMaxLevel() - 1)];
}

bool GameSkillConfig::Contains(const Events& events, GameEvent event) {
    return std::ranges::find(events, event, &SerializableGameEvents::Value) != events.end();
}

void GameSkillConfig::Describe(JsonFields& f) {
    f("_EvaluateLevelChangeEvent", _evaluateLevelChangeEvent);
    f("_ChallengePointEvent", _challengePointEvent);
    f("_ResetPointsEvent", _resetPointsEvent);
    f("_UsePointThreshold", _usePointThreshold);
    f("_ComparedPointThreshold", _comparedPointThreshold);
    f("_Levels", _levels);
}

} // namespace Quor::Tumbo
