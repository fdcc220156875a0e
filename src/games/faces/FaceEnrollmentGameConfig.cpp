/*
 * Names the two thresholds as JSON fields, after those that the base class describes for itself.
 */
#include "games/faces/FaceEnrollmentGameConfig.h"

namespace Quor::Tumbo {

void FaceEnrollmentGameConfig::Describe(JsonFields& f) {
    ChallengeConfigBase::Describe(f);
    f("UpdateThresholdLastSeenSeconds", UpdateThresholdLastSeenSeconds);
    f("UpdateThresholdLastEnrolledSeconds", UpdateThresholdLastEnrolledSeconds);
}

} // namespace Quor::Tumbo
