#pragma once

#include "data/skills/RobotSkillTable.h"
#include "platform/core/Event.h"

namespace Quor::Tumbo {

class ChallengeData;
class ChallengeDataList;
class GameEventWrapper;
class GameSkillConfig;
class GameSkillLevelConfig;
struct GameSkillData;

/// Lets the robot play better when it wins too rarely and worse when it wins too often. The profile has the level that
/// this player last met in each game and the robot the highest that it has reached; the lower of the two is in force.
class SkillSystem : public QObject {
public:
    enum class SkillOverrideLevel { None, Min, Max };

    static SkillSystem& Instance();
    /// The next `Instance` is a fresh one, not yet initialized.
    static void DestroyInstance();

    /// Once at start-up: begins to follow the game events and the robot.
    void Initialize();
    void InitChallengeDefaults(const ChallengeDataList& challenges);

    void StartGame(std::shared_ptr<const ChallengeData> challenge);
    void EndGame();

    // The level in force in the current game.

    int GetTumboSkillLevel(const GameSkillData& playerSkill) const;
    /// Null without a game or when it has no levels.
    const GameSkillLevelConfig* GetSkillLevelConfig() const;
    /// 0 when the level has no such value.
    float GetSkillVal(const QString& name) const;
    bool HasSkillVal(const QString& name) const;

    /// Holds for every game until it is set again. `Max` is the top of the current game's ladder.
    void SetSkillOverride(SkillOverrideLevel level);
    bool LevelingEnabled() const { return _levelingEnabled; }
    void SetLevelingEnabled(bool isEnabled) { _levelingEnabled = isEnabled; }

    /// Counts points and changes the level, as the current game's configuration says.
    void HandleGameEvent(const GameEventWrapper& event);
    /// The player has met a new highest level.
    Event<int> OnLevelUp;

    // For developers. The first two answer whether a game is running.

    bool GetDebugSkillsForGame(int& lastLevel, int& highestLevel, int& robotHighestLevel) const;
    bool SetDebugSkillsForGame(int lastLevel, int highestLevel, int robotHighestLevel);
    void DebugEraseStorage() const { _tumboHighestLevels.EraseFromRobot(); }

private:
    static constexpr int kNone = -1;

    GameSkillData* GetSkillDataForGame() const;
    const GameSkillConfig* CurrentSkillConfig() const;
    void Evaluate(GameSkillData& skill, const GameSkillConfig& config, const GameEventWrapper& event);
    void LevelUp(GameSkillData& skill, const GameSkillConfig& config, const GameEventWrapper& event);
    void LevelDown(GameSkillData& skill);
    void ReportLevelChange(const char* eventName, int fromLevel, const GameSkillData& skill) const;

    RobotSkillTable _tumboHighestLevels;
    std::shared_ptr<const ChallengeData> _currChallengeData;
    int _challengeIndex = kNone;
    int _skillOverride = kNone;
    bool _levelingEnabled = false;
};

} // namespace Quor::Tumbo
