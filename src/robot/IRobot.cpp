#include "robot/IRobot.h"

namespace Quor::Tumbo {

void IRobot::RobotStartIdle(bool disableFreeplay) {
    if (disableFreeplay)
        SetEnableFreeplayActivity(false);
    SetLiveIdleAnimationParameters({}, {}, true);
    // Not virtually: a simulated robot ignores this command as a whole.
    RobotMotion::TurnTowardsLastFacePose(kHalfTurn_rad);
}

} // namespace Quor::Tumbo
