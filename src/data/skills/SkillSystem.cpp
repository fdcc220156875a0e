/*
 * Adapts the robot's skill to how it fares against the player. StartGame selects the challenge,
 * and game events then add points to the profile's skill data until a level change event has the
 * share of robot wins evaluated. The level in use is the lower of the robot's own highest level
 * and the player's last level, unless an override is set. Skill values are looked up in the
 * configuration of that level. Events have no effect before Initialize or while no game is
 * selected.
 */
#include "data/skills/SkillSystem.h"

#include "data/challenges/ChallengeDataList.h"
#include "data/events/GameEventManager.h"
#include "data/rewards/RewardedActionManager.h"
#include "data/save/DataPersistenceManager.h"
#include "platform/core/Runtime.h"
#include "platform/text/Format.h"
#include "platform/text/LumUtil.h"

namespace Quor::Tumbo {
namespace {

// Ups and downs cancel out in this sum, and nothing is counted while there is no reward manager.
void CountSkillChange(int change) {
    if (RewardedActionManager* rewards = RewardedActionManager::Instance())
        rewards->NewSkillChange += change;
}

} // namespace

SkillSystem& SkillSystem::Instance() {
    return Runtime::Service<SkillSystem>();
}

void SkillSystem::DestroyInstance() {
    Runtime::Remove<SkillSystem>();
}

void SkillSystem::Initialize() {
    GameEventManager::Instance().OnGameEvent += {this, &SkillSystem::HandleGameEvent};
    _tumboHighestLevels.FollowRobot();
    EndGame();
    const ChallengeDataList* challenges = ChallengeDataList::Instance();
    // Without a challenge list the table still gets one slot.
    _tumboHighestLevels.GrowTo(challenges ? challenges->ChallengeData.size() : 1);
    _levelingEnabled = true;
}

void SkillSystem::InitChallengeDefaults(const ChallengeDataList& challenges) {
    _tumboHighestLevels.GrowTo(challenges.ChallengeData.size());
}

void SkillSystem::StartGame(ChallengeDataPtr challenge) {
    _currChallengeData = std::move(challenge);
    // A challenge that is not in the list leaves the index as it was, which is kNone after
    // EndGame.
    if (const ChallengeDataList* challenges = ChallengeDataList::Instance(); challenges && _currChallengeData)
        _challengeIndex = challenges->IndexOf(_currChallengeData->ChallengeID()).value_or(_challengeIndex);
}

void SkillSystem::EndGame() {
    _currChallengeData.reset();
    _challengeIndex = kNone;
}

// Null between games. Otherwise it points into the profile's save data, so changes made through it
// are kept by the next save.
GameSkillData* SkillSystem::GetSkillDataForGame() const {
    if (!_currChallengeData)
        return nullptr;
    return &DataPersistenceManager::Instance().Profile().TumboSkillLevels[_currChallengeData->ChallengeID()];
}

const GameSkillConfig* SkillSystem::CurrentSkillConfig() const {
    if (!_currChallengeData || !_currChallengeData->ChallengeConfig)
        return nullptr;
    return &_currChallengeData->ChallengeConfig->SkillConfig();
}

// A robot at level 3 facing a player whose last level is 5 plays at 3, and one at level 5 facing a
// player at 2 plays at 2. An override comes first, even when the challenge has no slot in the
// table.
int SkillSystem::GetTumboSkillLevel(const GameSkillData& playerSkill) const {
    if (_skillOverride >= 0)
        return _skillOverride;
    if (!_tumboHighestLevels.Has(_challengeIndex)) {
        Lum::Warn("SkillSystem.GetTumboSkillLevel",
                  "GetTumboSkillLevel out of range Exception, Something has gone terribly wrong.");
        return 0;
    }
    return std::min(_tumboHighestLevels.Level(_challengeIndex), playerSkill.LastLevel);
}

const GameSkillLevelConfig* SkillSystem::GetSkillLevelConfig() const {
    const GameSkillData* skill = GetSkillDataForGame();
    const GameSkillConfig* config = CurrentSkillConfig();
    return skill && config ? config->GetCurrLevelConfig(GetTumboSkillLevel(*skill)) : nullptr;
}

// Returns 0 both for a missing name and for a value authored as 0; HasSkillVal tells them apart.
float SkillSystem::GetSkillVal(const QString& name) const {
    const GameSkillLevelConfig* level = GetSkillLevelConfig();
    return level && level->SkillMap.contains(name) ? level->SkillMap.at(name) : 0;
}

bool SkillSystem::HasSkillVal(const QString& name) const {
    const GameSkillLevelConfig* level = GetSkillLevelConfig();
    return level && level->SkillMap.contains(name);
}

void SkillSystem::SetSkillOverride(SkillOverrideLevel level) {
    switch (level) {
    case SkillOverrideLevel::None:
        _skillOverride = kNone;
        break;
    case SkillOverrideLevel::Min:
        _skillOverride = 0;
        break;
    case SkillOverrideLevel::Max:
        // The top level is that of the game running now, and the number stays when another game
        // starts. Without a game the previous override remains.
        if (_currChallengeData)
            _skillOverride = CurrentSkillConfig() ? CurrentSkillConfig()->GetMaxLevel() - 1 : kNone;
        break;
    }
}

void SkillSystem::HandleGameEvent(const GameEventWrapper& event) {
    if (!_levelingEnabled)
        return;
    GameSkillData* skill = GetSkillDataForGame();
    const GameSkillConfig* config = CurrentSkillConfig();
    if (!skill || !config)
        return;

    // Points are counted before the evaluation below, so an event that is in both lists is judged
    // with its own point included. A reset comes in between and clears the points before they
    // could be evaluated.
    if (config->IsChallengePointEvent(event.GameEventEnum())) {
        const auto* challengeEvent = dynamic_cast<const ChallengeGameEvent*>(&event);
        // Only a ChallengeGameEvent with PlayerWin set counts against the robot; any other point
        // event counts as its win.
        const bool robotLost = challengeEvent && challengeEvent->PlayerWin;
        ++(robotLost ? skill->LossPointsTotal : skill->WinPointsTotal);
    }
    if (config->IsResetPointEvent(event.GameEventEnum()))
        skill->ResetPoints();
    if (config->IsLevelChangeEvent(event.GameEventEnum()))
        Evaluate(*skill, *config, event);
}

void SkillSystem::Evaluate(GameSkillData& skill, const GameSkillConfig& config, const GameEventWrapper& event) {
    const GameSkillLevelConfig* level = GetSkillLevelConfig();
    const int total = skill.WinPointsTotal + skill.LossPointsTotal;
    // The total must not be 0, as it is the divisor below. With a threshold of 5 points, 4 points
    // are kept and wait for the next evaluation.
    if (!level || total == 0 || (config.UsePointThreshold() && total < config.ComparedPointThreshold()))
        return;

    // In single precision, like the bounds: as doubles, 3 of 10 would be below 0.3f.
    const float ratio = static_cast<float>(skill.WinPointsTotal) / static_cast<float>(total);
    // With bounds of 0.3 and 0.7, 2 wins in 10 points raise the level and 8 lower it. From 3 to 7
    // the level suits the player, and counting starts afresh.
    if (ratio < level->LowerBoundThreshold)
        LevelUp(skill, config, event);
    else if (ratio > level->UpperBoundThreshold)
        LevelDown(skill);
    else
        skill.ResetPoints();
}

void SkillSystem::LevelUp(GameSkillData& skill, const GameSkillConfig& config, const GameEventWrapper& event) {
    const int level = GetTumboSkillLevel(skill);
    // Levels count from 0, so with 5 levels the robot stops at 4.
    if (level + 1 >= config.GetMaxLevel())
        return;
    CountSkillChange(+1);

    // Where the robot is behind this player, only the robot catches up.
    const bool isNewHighest = level == skill.HighestLevel;
    // With the robot at 2 and the player's last level at 4, the player's level stays and the robot
    // goes to 3. With both at 3, both go to 4. The test for a new highest level is made before
    // this, since the change can raise HighestLevel.
    if (level == skill.LastLevel)
        skill.ChangeLevel(level + 1);

    // An override can supply a level without a table slot, and Level and Store throw for an index
    // outside the table.
    if (!_tumboHighestLevels.Has(_challengeIndex)) {
        Lum::Error("SkillSystem.HandleGameEvent",
                   Format("GameEvent {0} can't be handled with _ChallengeIndex {1} and _TumboHighestLevels.Length {2}",
                          EnumName(event.GameEventEnum()), _challengeIndex, _tumboHighestLevels.Size()));
        return;
    }
    const int robotLevel = _tumboHighestLevels.Level(_challengeIndex);
    _tumboHighestLevels.Store(_challengeIndex, robotLevel < skill.LastLevel ? robotLevel + 1 : robotLevel);
    ReportLevelChange("game.tumboskill.levelup", level, skill);

    // Regaining a level lost earlier is not announced. Listeners are called before the save, so
    // what they change in the save data is included in it.
    if (isNewHighest && !OnLevelUp.IsEmpty()) {
        OnLevelUp(skill.LastLevel);
        DataPersistenceManager::Instance().Save();
    }
}

void SkillSystem::LevelDown(GameSkillData& skill) {
    // At level 0 nothing is counted or reported, but ChangeLevel is still called, with -1, and has
    // to cope with that. The robot's table is left alone because it holds the highest level
    // reached.
    if (skill.LastLevel > 0) {
        CountSkillChange(-1);
        // Reported before the change, while LastLevel is still the level being left.
        ReportLevelChange("game.tumboskill.leveldown", skill.LastLevel, skill);
    }
    skill.ChangeLevel(skill.LastLevel - 1);
}

// Needs a running game, which HandleGameEvent has checked. A first rise from 3 to 4 is sent as
// 3,4: the old level, then the highest.
void SkillSystem::ReportLevelChange(const char* eventName, int fromLevel, const GameSkillData& skill) const {
    Lum::Event(eventName, _currChallengeData->ChallengeID(),
               LumUtil::FormatExtraData(QString("%1,%2").arg(fromLevel).arg(skill.HighestLevel)));
}

// True means only that a game is running; if its challenge has no slot in the table, all three
// levels come back as kNone.
bool SkillSystem::GetDebugSkillsForGame(int& lastLevel, int& highestLevel, int& robotHighestLevel) const {
    lastLevel = highestLevel = robotHighestLevel = kNone;
    const GameSkillData* skill = GetSkillDataForGame();
    if (skill && _tumboHighestLevels.Has(_challengeIndex)) {
        lastLevel = skill->LastLevel;
        highestLevel = skill->HighestLevel;
        robotHighestLevel = _tumboHighestLevels.Level(_challengeIndex);
    }
    return skill != nullptr;
}

// The levels are stored without a range check, and the robot's is cut to one byte. If the
// challenge has no slot, nothing changes, yet the result is still true.
bool SkillSystem::SetDebugSkillsForGame(int lastLevel, int highestLevel, int robotHighestLevel) {
    GameSkillData* skill = GetSkillDataForGame();
    if (skill && _tumboHighestLevels.Has(_challengeIndex)) {
        skill->LastLevel = lastLevel;
        skill->HighestLevel = highestLevel;
        _tumboHighestLevels.Store(_challengeIndex, robotHighestLevel);
        DataPersistenceManager::Instance().Save();
    }
    return skill != nullptr;
}

} // namespace Quor::Tumbo
