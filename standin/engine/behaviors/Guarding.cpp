/*
 * Watches the poses of the connected cubes at every step and turns them into reports on whether
 * all stand upright, and into a guarding behaviour while all lie upside down in free play. The
 * reports begin with the app's first request and stop at a disconnection, until it asks again. The
 * guarding flag is cleared by the behaviour's end or by the disconnection, so a step starts or
 * stops guarding only when the conditions change.
 */
#include "standin/engine/behaviors/Guarding.h"

#include "messages/commands/BehaviorCommands.h"
#include "messages/reports/ActivityReports.h"
#include "messages/reports/BehaviorReports.h"

namespace Quor::Tumbo::Standin {

Guarding::Guarding(Bus& bus, Behaviors& behaviors, Moves& moves, Cubes& cubes)
    : _bus(bus), _behaviors(behaviors), _moves(moves), _cubes(cubes) {
    bus.On<RequestPyramidPreReqState>([this] {
        _reportedUpright = AllAre(UpAxis::ZPositive);
        _bus.Send(PyramidPreReqState(*_reportedUpright));
    });
    bus.OnStep([this](float) { Step(); });
    bus.OnDisconnected([this] {
        _reportedUpright.reset();
        _isGuarding = false;
    });
}

bool Guarding::AllAre(UpAxis axis) const {
    // Stays false when no cube is connected, so an empty table counts neither as upright nor as
    // upside down.
    bool any = false;
    for (const Item& cube : _cubes.All()) {
        if (!cube.IsCube() || !cube.connected)
            continue;
        if (cube.upAxis != axis)
            return false;
        any = true;
    }
    return any;
}

void Guarding::Step() {
    if (!_bus.Connected())
        return;
    if (_reportedUpright && *_reportedUpright != AllAre(UpAxis::ZPositive)) {
        _reportedUpright = !*_reportedUpright;
        _bus.Send(PyramidPreReqState(*_reportedUpright));
    }
    const bool mayGuard = AllAre(UpAxis::ZNegative) && _behaviors.Activity() == HighLevelActivity::Freeplay;
    if (mayGuard && !_isGuarding)
        StartGuarding();
    else if (!mayGuard && _isGuarding)
        _behaviors.Stop(Behavior::Rank::Trick);
}

void Guarding::StartGuarding() {
    // Set before the start, so that an end reported during it clears the flag again and the check
    // below sends no GuardDogStart.
    _isGuarding = true;
    const auto ended = [this](bool) {
        _isGuarding = false;
        _bus.Send(GuardDogEnd(true));
    };
    _behaviors.Start({BehaviorID::GuardDog, BehaviorClass::GuardDog,
                      _moves.Show({Expression::Curious, Caption::Guarding}, kForever), Behavior::Rank::Trick, ended,
                      "behavior.GuardDog"});
    if (_isGuarding) // after the change of behaviour, which would end the app's pop-up
        _bus.Send(GuardDogStart());
}

} // namespace Quor::Tumbo::Standin
