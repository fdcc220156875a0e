/*
 * Binds each field of the cube pounce rules to its key in the challenge asset. The base class
 * describes its own fields first, then come the game's. CubePounceGame copies the filled object
 * when it starts, and its states read the rules from that copy.
 */
#include "games/cubepounce/CubePounceConfig.h"

namespace Quor::Tumbo {

void CubePounceConfig::Describe(JsonFields& f) {
    ChallengeConfigBase::Describe(f);
    // Keys match the field names, units included: _s is seconds, _mm millimetres, _deg degrees. A
    // new field needs its own line here, because without one it would stay uninitialised; an asset
    // that lacks a required key does not load.
    f.Required("MinAttemptDelay_s", MinAttemptDelay_s);
    f.Required("MaxAttemptDelay_s", MaxAttemptDelay_s);
    f.Required("Rounds", Rounds);
    f.Required("MaxScorePerRound", MaxScorePerRound);
    f.Required("BasePounceChance", BasePounceChance);
    f.Required("PounceChanceIncrement", PounceChanceIncrement);
    f.Required("_BetweenRoundMusic", _BetweenRoundMusic);
    f.Required("CubeDistanceBetween_mm", CubeDistanceBetween_mm);
    f.Required("CubeDistanceTooClose_mm", CubeDistanceTooClose_mm);
    f.Required("CubeDistanceGreyZone_mm", CubeDistanceGreyZone_mm);
    f.Required("PouncePitchDiffSuccess_deg", PouncePitchDiffSuccess_deg);
    f.Required("CubeLightFlashInterval_s", CubeLightFlashInterval_s);
    f.Required("CubeVisibleBufferTime_s", CubeVisibleBufferTime_s);
    f.Required("FakeoutCubeMoveTime_s", FakeoutCubeMoveTime_s);
    f.Required("CubeFacingAngleTolerance_deg", CubeFacingAngleTolerance_deg);
    f.Required("TurnSpeed_rps", TurnSpeed_rps);
    f.Required("TurnAcceleration_rps2", TurnAcceleration_rps2);
    f.Required("FakeoutMovePenaltyEnabled", FakeoutMovePenaltyEnabled);
    f.Required("CreepDistanceMin_mm", CreepDistanceMin_mm);
    f.Required("CreepDistanceMax_mm", CreepDistanceMax_mm);
    f.Required("CubeMovedThresholdDistance_mm", CubeMovedThresholdDistance_mm);
    f.Required("CreepMinUnmovedTime_s", CreepMinUnmovedTime_s);
    f.Required("CreepDelayMinTime_s", CreepDelayMinTime_s);
    f.Required("CreepDelayMaxTime_s", CreepDelayMaxTime_s);
}

} // namespace Quor::Tumbo
