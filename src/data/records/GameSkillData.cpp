/*
 * Records level changes and ties the skill record to its keys in the save file.
 */
#include "data/records/GameSkillData.h"

#include "platform/json/Json.h"

namespace Quor::Tumbo {

void GameSkillData::ChangeLevel(int newLevel) {
    // From a highest level of 5, a change to 3 leaves HighestLevel at 5 and sets LastLevel to 3.
    HighestLevel = std::max(HighestLevel, newLevel);
    if (newLevel >= 0)
        LastLevel = newLevel;
    ResetPoints();
}

void GameSkillData::Describe(JsonFields& f) {
    f("WinPointsTotal", WinPointsTotal);
    f("LossPointsTotal", LossPointsTotal);
    f("HighestLevel", HighestLevel);
    f("LastLevel", LastLevel);
    f.Others(OtherMembers);
}

} // namespace Quor::Tumbo
