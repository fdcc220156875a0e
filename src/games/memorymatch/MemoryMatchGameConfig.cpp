/*
 * Binds each JSON key to the field of the same name, after the base class has described its own
 * fields.
 */
#include "games/memorymatch/MemoryMatchGameConfig.h"

#include "platform/json/CurveJson.h"

namespace Quor::Tumbo {

void MemoryMatchGameConfig::Describe(JsonFields& f) {
    ChallengeConfigBase::Describe(f);
    f("MinSequenceLength", MinSequenceLength);
    f("MaxSequenceLength", MaxSequenceLength);
    f("TimeWaitFirstBeat", TimeWaitFirstBeat);
    f("MinDistBetweenCubesMM", MinDistBetweenCubesMM);
    f("RotateSecScan", RotateSecScan);
    f("ScanTimeoutSec", ScanTimeoutSec);
    f("CountDownTimeSec", CountDownTimeSec);
    f("HoldLightsAfterCountDownTimeSec", HoldLightsAfterCountDownTimeSec);
    f("IdleTimeoutSec", IdleTimeoutSec);
    f("MaxLivesTumbo", MaxLivesTumbo);
    f("MaxLivesHuman", MaxLivesHuman);
    f("MinRoundBeforeLongReact", MinRoundBeforeLongReact);
    f("TapBufferRobotTimeMS", TapBufferRobotTimeMS);
    // The two curves have no default that could stand in for them, so unlike the numbers above
    // they are required of the asset.
    f.Required("TimeBetweenBeat_Sec", TimeBetweenBeat_Sec);
    f.Required("TumboGuessCubeCorrectPercentagePerSkill", TumboGuessCubeCorrectPercentagePerSkill);
}

} // namespace Quor::Tumbo
