/*
 * Supplies the pastimes of the Freeplay activity, one each time Behaviors asks. Choose first rules
 * out an unwell or charging robot, then has it leave the charger, and after that alternates
 * between looking around and visiting a cube. A visit carried through to its cheer calls Enjoy,
 * which raises the play need and counts towards a reward of sparks.
 */
#include "standin/engine/behaviors/Freeplay.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/ProgressReports.h"

namespace Quor::Tumbo::Standin {
namespace {

/// From here the way to each cube's first place is clear of the others.
constexpr TablePose kHome{-40, 0, 0};
constexpr float kVisitDistance = 85;
constexpr float kRestSeconds = 5;
constexpr double kChargeSeconds = 120;

constexpr float kPlayPerVisit = 0.02f;
/// Only playing with somebody fills the need.
constexpr float kMostPlayAlone = 0.8f;
constexpr int kVisitsPerReward = 20;
constexpr int32_t kRewardSparks = 5;

} // namespace

Freeplay::Freeplay(Bus& bus, Behaviors& behaviors, Moves& moves, Body& body, Cubes& cubes, Needs& needs,
                   Inventory& inventory)
    : _bus(bus), _moves(moves), _body(body), _cubes(cubes), _needs(needs), _inventory(inventory) {
    behaviors.SetChooser(HighLevelActivity::Freeplay, [this] { return Choose(); });
    bus.On(Deed::Kind::PutOnCharger, [this, &behaviors](const Deed&) {
        // The deadline makes Choose hold back while the robot stays on the charger. Stopping the
        // pastime as well keeps a running one from driving it off; in other activities the running
        // behaviour is left alone.
        _chargesUntil = _bus.Now() + kChargeSeconds;
        if (behaviors.Activity() == HighLevelActivity::Freeplay)
            behaviors.Stop(Behavior::Rank::Pastime);
    });
    // Asking for an activity cancels the rest of the charging time, so Freeplay can leave the
    // charger without waiting out the 120 seconds.
    bus.On<ActivateHighLevelActivity>([this] { _chargesUntil = 0; });
}

std::optional<Behavior> Freeplay::Choose() {
    const bool unwell = _needs.IsCritical(NeedId::Repair) || _needs.IsCritical(NeedId::Energy) || _needs.HasHiccups();
    // No choice means that the robot waits, and Behaviors asks again on a later step.
    if (unwell || (_body.OnCharger() && _bus.Now() < _chargesUntil))
        return std::nullopt;
    if (_body.OnCharger())
        return Behavior{.id = BehaviorID::DriveOffCharger,
                        .behaviorClass = BehaviorClass::DriveOffCharger,
                        .task = _moves.LeaveCharger(),
                        .displayKey = "behavior.DriveOffCharger"};

    const int turn = _pastimes++;
    // Odd turns go to cubes: turn 1 gives 1 / 2 % 3 + 1 = 1, turn 3 gives 2, turn 5 gives 3 and
    // turn 7 gives 1 again. If that cube is not found or one is being carried, the turn is spent
    // looking around.
    const Item* cube = turn % 2 == 1 ? _cubes.Find(turn / 2 % 3 + 1) : nullptr;
    return cube && !_cubes.Carried() ? Visit(cube->objectId) : LookAround();
}

Behavior Freeplay::LookAround() {
    // The angles add up to 0.7 - 1.4 + 0.7 = 0, so the robot ends with its first heading and
    // repeated glances do not turn it away.
    const Task glance =
        InTurn({_moves.Turn(0.7f, 1.5f), Idle(1), _moves.Turn(-1.4f, 1.5f), Idle(1), _moves.Turn(0.7f, 1.5f)});
    return {.id = BehaviorID::Hiking_LookInPlace360,
            .behaviorClass = BehaviorClass::ExploreLookAroundInPlace,
            .task = InTurn({Idle(kRestSeconds), _moves.Showing({Expression::Curious, Caption::LookingAround}, glance)}),
            .displayKey = "behavior.ExploreLookAroundInPlace"};
}

Behavior Freeplay::Visit(int32_t objectId) {
    // Enjoy comes before the drive home, so a visit counts even if the way back fails; a failed
    // approach ends the sequence before it.
    return {.id = BehaviorID::AcknowledgeObject,
            .behaviorClass = BehaviorClass::AcknowledgeObject,
            .task =
                InTurn({_moves.Approach(objectId, kVisitDistance),
                        _moves.Show({Expression::Curious, Caption::HandlingCube}, 2),
                        _moves.Showing({Expression::Happy, Caption::Cheering}, InTurn({_moves.Wiggle(), Idle(0.8f)})),
                        Do([this] { Enjoy(); }), _moves.DriveTo(kHome), _moves.TurnTo(kHome.angle)}),
            .displayKey = "behavior.AcknowledgeObject"};
}

void Freeplay::Enjoy() {
    _needs.Amuse(kPlayPerVisit, kMostPlayAlone);
    // The count goes up first, so the sparks come with visits 20, 40 and so on, not with the
    // first.
    if (++_visits % kVisitsPerReward == 0) {
        _bus.Send(FreeplaySparksAwarded(kRewardSparks, "needs.FreeplaySparksReward.CubeVisits"));
        _inventory.AddSparks(kRewardSparks);
    }
}

} // namespace Quor::Tumbo::Standin
