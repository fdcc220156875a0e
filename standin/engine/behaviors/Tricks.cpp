#include "standin/engine/behaviors/Tricks.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr float kPlayPerTrick = 0.15f;

} // namespace

Tricks::Tricks(Bus& bus, Behaviors& behaviors, Moves& moves, Needs& needs, Unlocks& unlocks)
    : _bus(bus), _behaviors(behaviors), _moves(moves), _needs(needs), _unlocks(unlocks) {
    bus.On(this, &Tricks::Handle);
}

constexpr float kGameRequestSeconds = 10;

void Tricks::Handle(const BehaviorManagerMessage& message) {
    const auto& request = message.BehaviorManagerMessageUnion();
    if (const auto* spark = request.GetIf<ActivateSpark>()) {
        _behaviors.Stop(Behavior::Rank::Trick);
        if (spark->behaviorSpark() != UnlockId::Count)
            Perform();
    } else if (request.GetIf<DoATrickRequest>()) {
        _behaviors.Stop(Behavior::Rank::Trick);
        const std::vector<UnlockId> known = _unlocks.Tricks(true);
        if (known.empty())
            return _bus.Send(HardSparkEndedByEngine(false));
        _bus.Send(HardSparkStartedByEngine(known[_surprises++ % known.size()]));
        Perform();
    } else if (request.GetIf<PlayAGameRequest>()) {
        // It asks for a game, looking at the player, until the app answers or it gives up.
        _behaviors.Start({BehaviorID::RequestSpeedTap, BehaviorClass::RequestGameSimple, Idle(kGameRequestSeconds),
                          Behavior::Rank::Trick});
    }
}

void Tricks::Perform() {
    const Task pirouette =
        InTurn({_moves.LeaveCharger(), _moves.LiftTo(kHighestLift), _moves.Turn(2 * kPi), _moves.LiftTo(kLowestLift)});
    const Task finale =
        _bus.faults.Fails("BehaviorManagerMessage")
            ? InTurn({_moves.Show({Expression::Sad, Caption::Sulking}, 1), EndWith(ActionResult::ABORT)})
            : _moves.Show({Expression::Happy, Caption::Cheering}, 1);
    const auto ended = [this](bool finished) {
        if (finished) {
            _bus.Send(BehaviorObjectiveAchieved(BehaviorObjective::AnimationPlayed));
            _needs.Amuse(kPlayPerTrick, 1);
        }
        _bus.Send(HardSparkEndedByEngine(finished));
    };
    _behaviors.Start({BehaviorID::PlayArbitraryAnim, BehaviorClass::PlayArbitraryAnim,
                      InTurn({_moves.Showing({Expression::Happy, Caption::Performing}, pirouette), finale}),
                      Behavior::Rank::Trick, ended});
}

} // namespace Quor::Tumbo::Standin
