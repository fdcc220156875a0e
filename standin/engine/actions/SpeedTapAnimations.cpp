/*
 * Runs lift movements alongside two of the quick-tap animations through Together, so the joint
 * task succeeds once both parts have ended and fails as soon as the animation does.
 */
#include "standin/engine/actions/SpeedTapAnimations.h"

#include "messages/reports/AnimationReports.h"
#include "standin/engine/robot/Body.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr float kFakeoutLift = (kLowestLift + kHighestLift) / 2;

} // namespace

Task WithSpeedTapEvents(Bus& bus, Moves& moves, std::string_view trigger, Task animation) {
    if (trigger == "OnSpeedtapTap") {
        // The event is the last step, stamped when the lift's descent has ended rather than when
        // the task is built. Regardless lets it go out even if a lift move fails.
        Task tap = InTurn({Regardless(moves.LiftTo(kHighestLift)), Regardless(moves.LiftTo(kLowestLift)),
                           Do([&bus] { bus.Send(AnimationEvent(bus.Timestamp(), AnimEvent::TAPPED_BLOCK)); })});
        return Together({std::move(animation), std::move(tap)});
    }
    if (trigger == "OnSpeedtapFakeout") {
        Task feint = InTurn({Regardless(moves.LiftTo(kFakeoutLift)), Regardless(moves.LiftTo(kLowestLift))});
        return Together({std::move(animation), std::move(feint)});
    }
    return animation;
}

} // namespace Quor::Tumbo::Standin
