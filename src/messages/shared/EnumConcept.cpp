/*
 * Answers questions about enum values from a constant table and a few comparisons, without any
 * state. The caller's default is used only for a value outside the span between its enum's first
 * and last entries.
 */
#include "messages/shared/EnumConcept.h"

#include "messages/shared/NeedsEnums.h"
#include "messages/shared/ObjectEnums.h"
#include "messages/shared/RobotEnums.h"
#include "messages/shared/UnlockEnums.h"

namespace Quor::Tumbo {
namespace {

/// Whatever is not listed is free.
constexpr std::pair<SparkableThings, std::uint32_t> kSparkCosts[] = {
    {SparkableThings::DoATrick, 3},    {SparkableThings::PlayAGame, 5},        {SparkableThings::CubePounce, 10},
    {SparkableThings::QuickTap, 10},   {SparkableThings::MemoryMatch, 10},     {SparkableThings::FistBump, 6},
    {SparkableThings::PeekABoo, 8},    {SparkableThings::BuildPyramid, 8},     {SparkableThings::PickUpCube, 4},
    {SparkableThings::StackCubes, 5},  {SparkableThings::PounceOnFingers, 5},  {SparkableThings::KnockOverStack, 6},
    {SparkableThings::PopAWheelie, 6}, {SparkableThings::WorkoutWithCubes, 8}, {SparkableThings::RollCube, 4},
    {SparkableThings::TrackLaser, 8},  {SparkableThings::SingASong, 3},        {SparkableThings::FireTruckAlarm, 2},
};

// Looks at the two end entries only, so the entries must ascend by value. A gap counts as
// declared: with entries 0, 1 and 5, the value 3 passes.
template <class E>
bool IsInDeclaredRange(E value) {
    const auto entries = EnumEntries(value);
    return entries.front().first <= value && value <= entries.back().first;
}

} // namespace

// The table is searched first: `CubePounce` costs 10 whatever the default is.
std::uint32_t EnumConcept::GetSparkCosts(SparkableThings sparkableThings, std::uint32_t defaultValue) {
    for (const auto& [thing, cost] : kSparkCosts) {
        if (thing == sparkableThings)
            return cost;
    }
    return IsInDeclaredRange(sparkableThings) ? 0 : defaultValue;
}

bool EnumConcept::IsNeedBracketMet(NeedBracketId needBracketId, bool defaultValue) {
    if (!IsInDeclaredRange(needBracketId))
        return defaultValue;
    return needBracketId == NeedBracketId::Full || needBracketId == NeedBracketId::Normal;
}

bool EnumConcept::IsValidLightCube(ObjectType objectType, bool defaultValue) {
    if (!IsInDeclaredRange(objectType))
        return defaultValue;
    // Relies on the light cubes being numbered in a row, as any value between the two ends is
    // accepted.
    return ObjectType::Block_LIGHTCUBE1 <= objectType && objectType <= ObjectType::Block_LIGHTCUBE3;
}

bool EnumConcept::IsCharger(ObjectType objectType, bool defaultValue) {
    // Another type in range gives false even when `defaultValue` is true.
    return IsInDeclaredRange(objectType) ? objectType == ObjectType::Charger_Basic : defaultValue;
}

bool EnumConcept::SupportsChargerCradleConcept(BodyColor bodyColor, bool defaultValue) {
    return IsInDeclaredRange(bodyColor) ? bodyColor != BodyColor::BODY_STYLE_5 : defaultValue;
}

} // namespace Quor::Tumbo
