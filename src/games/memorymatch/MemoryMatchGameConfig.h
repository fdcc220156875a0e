#pragma once

#include "data/challenges/ChallengeConfigBase.h"
#include "platform/math/Curve.h"

#include <vector>

namespace Quor::Tumbo {

/// The authored rules of memory match: pattern lengths, lives, timings, and the curves of the beat and of the
/// robot's accuracy. A value that the asset leaves out keeps the default below.
class MemoryMatchGameConfig : public ChallengeConfigBase {
public:
    int NumCubesRequired() const override { return 3; }
    int NumPlayersRequired() const override { return 1; }
    void Describe(JsonFields& f) override;

    int MinSequenceLength = 1;
    int MaxSequenceLength = 20;
    float TimeWaitFirstBeat = 1;
    float MinDistBetweenCubesMM = 60;
    float RotateSecScan = 2;
    float ScanTimeoutSec = 30;
    float CountDownTimeSec = 2.25f;
    float HoldLightsAfterCountDownTimeSec = 1;
    float IdleTimeoutSec = 60;
    int MaxLivesTumbo = 3;
    int MaxLivesHuman = 3;
    int MinRoundBeforeLongReact = 5;
    float TapBufferRobotTimeMS = 300;
    /// Seconds between beats, by pattern length.
    Curve TimeBetweenBeat_Sec;
    /// For each skill level, the robot's chance of getting a beat right, by the beat's index.
    std::vector<Curve> TumboGuessCubeCorrectPercentagePerSkill;
};

} // namespace Quor::Tumbo
