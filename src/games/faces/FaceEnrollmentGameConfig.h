#pragma once

#include "data/challenges/ChallengeConfigBase.h"

namespace Quor::Tumbo {

/// Face enrollment needs no cubes and one person. The two thresholds are authored for the robot's face album; the app
/// reads neither.
class FaceEnrollmentGameConfig : public ChallengeConfigBase {
public:
    int NumCubesRequired() const override { return 0; }
    int NumPlayersRequired() const override { return 1; }
    void Describe(JsonFields& f) override;

    int64_t UpdateThresholdLastSeenSeconds = 0;
    int64_t UpdateThresholdLastEnrolledSeconds = 0;
};

} // namespace Quor::Tumbo
