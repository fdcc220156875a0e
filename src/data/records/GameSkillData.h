#pragma once

#include "platform/json/JsonValue.h"

namespace Quor::Tumbo {

class JsonFields;

/// How the robot's skill at one game stands. The points are those gathered at the current level.
struct GameSkillData {
    int WinPointsTotal = 0;
    int LossPointsTotal = 0;
    int HighestLevel = 0;
    int LastLevel = 0;

    /// A negative level only clears the points.
    void ChangeLevel(int newLevel);
    void ResetPoints() { WinPointsTotal = LossPointsTotal = 0; }
    /// What the file held that this version does not know, written back as it came.
    JsonValue::Object OtherMembers;
    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
