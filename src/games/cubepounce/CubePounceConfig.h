#pragma once

#include "data/challenges/ChallengeConfigBase.h"
#include "data/challenges/MusicStateWrappers.h"

namespace Quor::Tumbo {

/// The authored rules of cube pounce: its zones, timings and odds. Every value comes from the asset; none has a
/// default, and a challenge list that leaves one out does not load.
class CubePounceConfig : public ChallengeConfigBase {
public:
    int NumCubesRequired() const override { return 1; }
    int NumPlayersRequired() const override { return 1; }
    void Describe(JsonFields& f) override;

    float MinAttemptDelay_s;
    float MaxAttemptDelay_s;
    int Rounds;
    int MaxScorePerRound;
    float BasePounceChance;
    float PounceChanceIncrement;
    /// Read with the asset; the game plays its own music states instead.
    MusicStateWrapper _BetweenRoundMusic;
    float CubeDistanceBetween_mm;
    float CubeDistanceTooClose_mm;
    float CubeDistanceGreyZone_mm;
    float PouncePitchDiffSuccess_deg;
    /// Read with the asset; nothing flashes.
    float CubeLightFlashInterval_s;
    float CubeVisibleBufferTime_s;
    float FakeoutCubeMoveTime_s;
    float CubeFacingAngleTolerance_deg;
    float TurnSpeed_rps;
    float TurnAcceleration_rps2;
    bool FakeoutMovePenaltyEnabled;
    float CreepDistanceMin_mm;
    float CreepDistanceMax_mm;
    float CubeMovedThresholdDistance_mm;
    float CreepMinUnmovedTime_s;
    float CreepDelayMinTime_s;
    float CreepDelayMaxTime_s;
};

} // namespace Quor::Tumbo
