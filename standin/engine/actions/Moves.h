#pragma once

#include "standin/engine/actions/Task.h"
#include "standin/engine/robot/Demeanor.h"
#include "standin/engine/world/Cubes.h"

namespace Quor::Tumbo::Standin {

/// The tasks that actions and behaviours are made of. Driving and turning fail while the robot is off its treads, and
/// driving fails at the table's edge. A speed of 0 means the usual one.
class Moves {
public:
    Moves(Body& body, Cubes& cubes, Demeanor& demeanor) : _body(body), _cubes(cubes), _demeanor(demeanor) {}

    /// Gives the robot a look for as long as `task` runs.
    Task Showing(Look look, Task task);
    Task Show(Look look, float seconds) { return Showing(std::move(look), Idle(seconds)); }

    Task HeadTo(float angle);
    Task LiftTo(float height);
    Task Turn(float angle, float speed = 0);
    Task TurnTo(float angle, float speed = 0);
    Task Face(TablePose target, float mostTurn = kPi);
    Task Drive(float distance, float speed = 0);
    Task DriveTo(TablePose target, float stopShort = 0);
    Task Wiggle();
    /// Turns that far towards something and back, with a nod.
    Task Point(float angle);
    /// Slams the lift down; a cube within its reach tips the robot forward until the lift rises again.
    Task Pounce();

    Task LeaveCharger();
    Task MountCharger();
    /// Fails when no such object is connected.
    Task WithItem(int64_t objectId, std::function<Task(Item&)> plan);
    /// With the connected cube nearest to the robot that stands on the table and is not carried; fails without one.
    Task WithNearestCube(std::function<Task(int64_t objectId)> plan);
    Task Approach(int64_t objectId, float stopShort = Cubes::kLiftReach);
    Task PickUp(int64_t objectId);
    Task PutDown();
    Task PutOnTop(int64_t objectId);
    Task Roll(int64_t objectId);

private:
    /// The ends of the straight legs by which the robot drives to `stopShort` of `target`, the last facing it.
    std::vector<TablePose> Route(const TablePose& from, const TablePose& target, float stopShort) const;
    Task Travel(float amount, float speed, bool turning);
    /// Plans the way again, at most `replans` times, where a turn has moved the robot off the way that it planned.
    Task DriveTo(TablePose target, float stopShort, int replans);
    static constexpr int kMostReplans = 3;
    Task Handling(std::vector<Task> tasks) {
        // Busy until the last step, which reports the cube held or put down.
        Task marked = [this, all = InTurn(std::move(tasks))](float seconds) {
            const std::optional<ActionResult> result = all(seconds);
            if (!result)
                _body.MarkHandling();
            return result;
        };
        return Showing({Expression::Curious, Caption::HandlingCube}, std::move(marked));
    }

    Body& _body;
    Cubes& _cubes;
    Demeanor& _demeanor;
};

} // namespace Quor::Tumbo::Standin
