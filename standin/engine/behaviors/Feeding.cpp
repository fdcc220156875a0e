/*
 * Moves a charge through stages as cubes are shaken, and offers Behaviors what fits the stage.
 * Step updates `_dish`, the one cube that holds charge, while the chooser supplies a wait that
 * ends at Stage::Full and then the meal. Eating clears the table, which leads through Over back to
 * Ready for another round. `_stage` and `_dish` link the two sides: Full is set only with a dish,
 * and ClearTable resets both.
 */
#include "standin/engine/behaviors/Feeding.h"

#include "messages/reports/NeedsReports.h"

namespace Quor::Tumbo::Standin {
namespace {

// Steady shaking fills an empty cube in 1 / 0.6, about 1.7 seconds; at rest, a charge of 0.3 is
// gone after 0.3 / 0.2 = 1.5 seconds.
constexpr float kChargePerSecond = 0.6f;
constexpr float kLeakPerSecond = 0.2f;
constexpr double kUpdateSeconds = 0.25;
constexpr float kEatSeconds = 2;

} // namespace

Feeding::Feeding(Bus& bus, Behaviors& behaviors, Moves& moves, Cubes& cubes, Needs& needs)
    : _bus(bus), _behaviors(behaviors), _moves(moves), _cubes(cubes), _needs(needs) {
    behaviors.SetChooser(HighLevelActivity::Feeding, [this] { return Choose(); });
    bus.OnStep([this](float seconds) { Step(seconds); });
}

Behavior Feeding::Choose() {
    if (_stage == Stage::Full)
        return Eat();
    const bool full = _needs.Bracket(NeedId::Energy) == NeedBracketId::Full;
    const Look look = full ? Look{Expression::Happy, Caption::Resting} : Look{Expression::Curious, Caption::Hungry};
    const Task wait = _moves.Showing(look, Until([this] { return _stage == Stage::Full; }));
    return {BehaviorID::FeedingSearchForCube, BehaviorClass::FeedingSearchForCube, wait};
}

Behavior Feeding::Eat() {
    // Planned puts the check off until the robot has arrived and eaten, so a cube lost on the way
    // fails the meal before the need is credited.
    const Task swallow = Planned([this] {
        // The cube may have been taken away meanwhile.
        if (_stage != Stage::Full)
            return EndWith(ActionResult::BAD_OBJECT);
        ClearTable();
        _needs.Complete(NeedsActionId::Feed);
        return _moves.Showing({Expression::Happy, Caption::Cheering}, Regardless(_moves.Wiggle()));
    });
    return {BehaviorID::FeedingEat, BehaviorClass::FeedingEat,
            InTurn({_moves.Approach(_dish->objectId), _moves.Show({Expression::Happy, Caption::Eating}, kEatSeconds),
                    swallow})};
}

void Feeding::Step(float seconds) {
    const bool anyCube =
        std::ranges::any_of(_cubes.All(), [](const Item& item) { return item.IsCube() && item.connected; });
    // A full dish matches none of these branches while it stays connected, so its charge does not
    // leak away while the robot is coming.
    if (_behaviors.Activity() != HighLevelActivity::Feeding || !anyCube || (_dish && !_dish->connected))
        ClearTable();
    else if (_stage == Stage::Over)
        SetStage(Stage::Ready);
    else if (_stage != Stage::Full)
        Charge(seconds);
}

void Feeding::Charge(float seconds) {
    for (Item& cube : _cubes.All()) {
        // Another moving cube takes over, charge included, only once the present dish lies still;
        // with two cubes shaken together the first keeps it.
        if (cube.connected && cube.moving && (!_dish || !_dish->moving)) {
            cube.charge = _dish ? std::exchange(_dish->charge, 0) : 0;
            _dish = &cube;
        }
    }
    if (!_dish)
        return;

    _dish->charge =
        std::clamp(_dish->charge + seconds * (_dish->moving ? kChargePerSecond : -kLeakPerSecond), 0.0f, 1.0f);
    if (_dish->charge == 1)
        return SetStage(Stage::Full);
    const Stage trend = _dish->moving ? Stage::Rising : Stage::Falling;
    // A change of trend or an empty dish is reported at once, a steady trend every 0.25 seconds.
    if (trend != _stage || _dish->charge == 0 || _bus.Now() >= _nextUpdate)
        SetStage(trend);
    // The dish is let go after SetStage, which still needs it to report the charge of 0.
    if (_dish->charge == 0)
        _dish = nullptr;
}

void Feeding::SetStage(Stage stage) {
    _stage = stage;
    _nextUpdate = _bus.Now() + kUpdateSeconds;
    _bus.SendIfConnected(FeedingSFXStageUpdate(static_cast<uint8_t>(stage), _dish ? _dish->charge : 0));
}

void Feeding::ClearTable() {
    if (_dish)
        std::exchange(_dish, nullptr)->charge = 0;
    if (_stage != Stage::Over)
        SetStage(Stage::Over);
}

} // namespace Quor::Tumbo::Standin
