/*
 * Builds the robot's motions as tasks: functions that are called with the seconds of a step and
 * return nothing while they run, then a result. Glide moves the head and lift, Travel moves the
 * whole body, and the larger acts chain these together. Planned and WithItem put off decisions
 * until the task is reached, because earlier parts of a chain change the pose, the lift and the
 * cubes that later parts depend on. Body and cubes are shared by all tasks, so those running side
 * by side see each other's changes.
 */
#include "standin/engine/actions/Moves.h"

#include <limits>

namespace Quor::Tumbo::Standin {
namespace {

constexpr float kUsualSpeed = 130;
constexpr float kUsualTurnSpeed = 3;
constexpr float kTopTurnSpeed = 10;
constexpr float kHeadSpeed = 3;
constexpr float kLiftSpeed = 150;
// Caps a single Travel, for a distance as well as for an angle in radians.
constexpr float kLongestWay = 10'000;
constexpr float kBackOff = 30;
// Shared by leaving and mounting, so that the robot backs in by as much as it drives out.
constexpr float kChargerLength = 90;

// Only the size of a speed counts, since the direction comes from the sign of the distance or
// angle. A speed of 0 means the usual one: for a turn, 0 gives 3 and -20 gives 10.
float SpeedOr(float speed, float usual, float top) {
    return std::abs(speed) > 0 ? std::min(std::abs(speed), top) : usual;
}

// Moves one joint towards `target` by at most `speed * seconds` a step, starting from where the
// joint is at that moment. At speed 3 and steps of 0.1 s, going from 0 to 0.5 passes 0.3 and ends
// on the second step.
Task Glide(Body& body, float (Body::*get)() const, void (Body::*set)(float), float target, float speed) {
    return [=, &body](float seconds) -> std::optional<ActionResult> {
        const float now = (body.*get)();
        const float next = std::clamp(target, now - speed * seconds, now + speed * seconds);
        (body.*set)(next);
        // The clamp returns `target` itself once it is within reach, so the exact comparison
        // holds.
        return next == target ? std::optional(ActionResult::SUCCESS) : std::nullopt;
    };
}

} // namespace

// Shows the look on every step, before the task runs, so whatever the task shows in the same step
// comes after it.
Task Moves::Showing(Look look, Task task) {
    return [this, look = std::move(look), task = std::move(task)](float seconds) {
        _demeanor.Show(look);
        return task(seconds);
    };
}

Task Moves::HeadTo(float angle) {
    return Glide(_body, &Body::HeadAngle, &Body::SetHeadAngle, Limited(angle, kLowestHead, kHighestHead), kHeadSpeed);
}

Task Moves::LiftTo(float height) {
    return Glide(_body, &Body::LiftHeight, &Body::SetLiftHeight, Limited(height, kLowestLift, kHighestLift),
                 kLiftSpeed);
}

Task Moves::Turn(float angle, float speed) {
    return Travel(angle, SpeedOr(speed, kUsualTurnSpeed, kTopTurnSpeed), true);
}

// The angle left to turn depends on the pose when this task is reached, so it is not worked out
// when the task is built.
Task Moves::TurnTo(float angle, float speed) {
    return Planned([=, this] { return Turn(Normalized(angle - _body.Pose().angle), speed); });
}

Task Moves::Face(TablePose target, float mostTurn) {
    const auto aim = [=, this] {
        return Planned([=, this] {
            const float bearing = Bearing(_body.Pose(), target);
            // A target further round than `mostTurn` is left alone: the turn of 0 ends on its
            // first step.
            return Turn(std::abs(bearing) <= mostTurn ? bearing : 0);
        });
    };
    // A turn that backed up to clear its lift of a cube has moved the robot off its line, so it aims again.
    return InTurn({aim(), aim()});
}

Task Moves::Drive(float distance, float speed) {
    return Travel(distance, SpeedOr(speed, kUsualSpeed, kTopSpeed), false);
}

// Gives the end of a straight drive, facing along it, and whether a cube blocks it. From (0, 0) to
// (300, 0) with `shortOf` 100 it ends at (200, 0). If `shortOf` exceeds the distance, the leg has
// no length, ends where it starts and counts as clear; it never runs backwards.
std::pair<TablePose, bool> Moves::Leg(const TablePose& start, const TablePose& to, float shortOf) const {
    const float heading = std::atan2(to.y - start.y, to.x - start.x);
    const float travel = std::max(0.0f, Distance(start, to) - shortOf);
    const TablePose end{start.x + travel * std::cos(heading), start.y + travel * std::sin(heading), heading};
    return {end, travel > 0 && _cubes.Blocks({start.x, start.y, heading}, travel)};
}

// Returns one leg if the straight way is clear, two if a turn aside is needed, and nothing if none
// of those tried is clear.
std::optional<Moves::Route> Moves::ClearRoute(const TablePose& from, const TablePose& target, float stopShort) const {
    if (const auto [straight, isBlocked] = Leg(from, target, stopShort); !isBlocked)
        return Route{straight};
    // As the robot's planner does, round a cube in the way: by the shortest of a few turns aside that leave both
    // legs clear.
    constexpr float kAsides[] = {60, 110, 160};
    constexpr int kDirections = 12;
    const float towards = std::atan2(target.y - from.y, target.x - from.x);
    std::optional<Route> best;
    float shortest = std::numeric_limits<float>::max();
    for (const float aside : kAsides) {
        // Directions are 30 degrees apart. 0 is left out, as it lies on the straight way that has
        // just been found blocked.
        for (int direction = 1; direction < kDirections; ++direction) {
            const float angle = towards + 2 * kPi * float(direction) / kDirections;
            const TablePose by{from.x + aside * std::cos(angle), from.y + aside * std::sin(angle), angle};
            // A point that OnTable would shift lies off the table, and one nearer to the target
            // than `stopShort` has already gone too far.
            if (OnTable(by).x != by.x || OnTable(by).y != by.y || Distance(by, target) < stopShort)
                continue;
            const auto [first, isFirstBlocked] = Leg(from, by, 0);
            const auto [second, isSecondBlocked] = Leg(by, target, stopShort);
            // For a target 300 ahead and no stop short, an aside of 60 at 30 degrees gives 60 +
            // 250 = 310, while one at 90 degrees gives 60 + 306 = 366, so the first wins if both
            // are clear.
            const float length = aside + Distance(by, second);
            if (!isFirstBlocked && !isSecondBlocked && length < shortest) {
                shortest = length;
                best = Route{first, second};
            }
        }
    }
    return best;
}

// Drives the legs of a route found earlier, without planning again. The last leg turns towards
// `facing` but still measures its drive to the route's end.
Task Moves::Follow(Route route, TablePose facing) {
    std::vector<Task> legs = {Do([=, this] { _body.SetCourse(route.back()); })};
    // The last leg is recognised by its address, so the loop must go over `route` itself by
    // reference. The tasks capture `end` by value, as `route` is gone when they run.
    for (const TablePose& end : route) {
        legs.push_back(Face(&end == &route.back() ? facing : end));
        legs.push_back(Planned([=, this] { return Drive(Distance(_body.Pose(), end)); }));
    }
    legs.push_back(Do([this] { _body.SetCourse({}); }));
    return InTurn(std::move(legs));
}

Task Moves::DriveTo(TablePose target, float stopShort) {
    return DriveTo(target, stopShort, kMostReplans);
}

// Plans from the pose at the moment it starts, makes the first turn, and then either drives the
// legs or plans afresh. `replans` goes down with each fresh plan, which bounds the recursion; at 0
// the legs are driven even if the robot has moved.
Task Moves::DriveTo(TablePose target, float stopShort, int replans) {
    return Planned([=, this] {
        // This close, the direction to the target means little, so there is no turn.
        if (Distance(_body.Pose(), target) < 1)
            return Drive(0);
        const TablePose start = _body.Pose();
        // Where no way is clear, the straight one is tried, and fails where it meets the cube.
        const Route route = ClearRoute(start, target, stopShort).value_or(Route{Leg(start, target, stopShort).first});
        std::vector<Task> legs;
        for (const TablePose& end : route) {
            const bool last = &end == &route.back();
            if (&end != &route.front())
                legs.push_back(Face(last ? target : end));
            // The last leg ends `stopShort` of the target from wherever its turn left the robot.
            legs.push_back(Planned([=, this] {
                // A robot already nearer than `stopShort` stays put instead of backing away.
                return Drive(last ? std::max(0.0f, Distance(_body.Pose(), target) - stopShort)
                                  : Distance(_body.Pose(), end));
            }));
        }
        legs.push_back(Do([this] { _body.SetCourse({}); }));
        // A first turn that backed up to clear the lift of a cube has left the place that the route starts from.
        const Task onTheWay = Planned([=, this] {
            const bool moved = Distance(_body.Pose(), start) > 1 && replans > 0;
            return moved ? DriveTo(target, stopShort, replans - 1) : InTurn(legs);
        });
        return InTurn({Do([=, this] { _body.SetCourse(route.back()); }),
                       Face(route.size() == 1 ? target : route.front()), onTheWay});
    });
}

// The turns add up to 0, so the robot ends up facing as it began, after swinging 0.3 to either
// side.
Task Moves::Wiggle() {
    return InTurn({Turn(0.3f), Turn(-0.6f), Turn(0.6f), Turn(-0.3f)});
}

Task Moves::Point(float angle) {
    return InTurn({Turn(angle), HeadTo(-0.2f), HeadTo(0.2f), Turn(-angle)});
}

// Winds up, slams, and only then looks for a cube underneath, so one pulled away in time is
// missed. Hit or miss, the task succeeds after the same pause; only a hit tips the robot.
Task Moves::Pounce() {
    // The lift lands on a cube whose middle lies about one reach ahead and that lies under the lift's width: one that
    // only touches a corner of the lift, beside it, is missed.
    constexpr float kLandingSlack = 25;
    constexpr float kLeastOverlap = 1;
    constexpr float kTipped = 0.15f;
    constexpr float kPressSeconds = 0.5f;
    const auto lands = [this](const Item& cube) {
        const TablePose& robot = _body.Pose();
        const float dx = cube.pose.x - robot.x, dy = cube.pose.y - robot.y;
        // The cube's offset in the robot's own frame: ahead, and to its left. For a robot at the
        // origin facing along +y, a cube at (-10, 50) is 50 along and 10 across.
        const float along = dx * std::cos(robot.angle) + dy * std::sin(robot.angle);
        const float across = -dx * std::sin(robot.angle) + dy * std::cos(robot.angle);
        return cube.IsCube() && cube.present && !_cubes.OnTheLift(cube) &&
               std::abs(along - Cubes::kLiftReach) < kLandingSlack &&
               std::abs(across) < kLiftHalfWidth + kCubeSize / 2 - kLeastOverlap;
    };
    const Task press = [this, left = kPressSeconds](float seconds) mutable -> std::optional<ActionResult> {
        // Marked on every step, because the action queue clears the marks at the start of each
        // one.
        _body.MarkTipped(kTipped);
        return (left -= seconds) <= 0 ? std::optional(ActionResult::SUCCESS) : std::nullopt;
    };
    // The lift rises slowly from the first frame, where the table and the phone show it, which gives a child who
    // answers that the time of a hand's reach to pull the cube away; then it slams down.
    constexpr float kWindUpSeconds = 1.0f;
    constexpr float kSlamSpeed = 600;
    const Task windUp =
        Together({Idle(kWindUpSeconds), Glide(_body, &Body::LiftHeight, &Body::SetLiftHeight, kHighestLift,
                                              (kHighestLift - kLowestLift) / kWindUpSeconds)});
    const Task slam = Glide(_body, &Body::LiftHeight, &Body::SetLiftHeight, kLowestLift, kSlamSpeed);
    return InTurn({windUp, slam, Planned([=, this] {
                       return std::ranges::any_of(_cubes.All(), lands) ? press : Idle(kPressSeconds);
                   })});
}

// Drives or turns by a signed amount. The task itself holds what is left, and the amount is not
// reduced to one circle, so a larger turn really spins round.
Task Moves::Travel(float amount, float speed, bool turning) {
    return [=, this,
            left = Limited(amount, -kLongestWay, kLongestWay)](float seconds) mutable -> std::optional<ActionResult> {
        // Checked on every step, so picking the robot up ends a motion that is already under way.
        if (!_body.OnTreads())
            return ActionResult::INVALID_OFF_TREADS_STATE;
        const float step = std::clamp(left, -speed * seconds, speed * seconds);
        if (!_body.Move(turning ? 0 : step, turning ? step : 0))
            return ActionResult::MOTOR_STOPPED_MAKING_PROGRESS;
        // On the last step `step` equals `left`, so the difference is exactly 0. 100 at speed 130
        // in steps of 0.5 s goes 65, then 35.
        return (left -= step) == 0 ? std::optional(ActionResult::SUCCESS) : std::nullopt;
    };
}

Task Moves::LeaveCharger() {
    return Planned([this] {
        return _body.OnCharger() ? InTurn({TurnTo(kDockPose.angle), Drive(kChargerLength)}) : Idle(0);
    });
}

// Stops one charger length in front of the dock, turns to face the way the dock does, and backs
// in.
Task Moves::MountCharger() {
    return InTurn({DriveTo(Ahead(kDockPose, kChargerLength)), TurnTo(kDockPose.angle), Drive(-kChargerLength)});
}

// Looks the item up when the task is reached, and ends with BAD_OBJECT if it is not found. The
// plan gets the item itself, not a copy.
Task Moves::WithItem(int64_t objectId, std::function<Task(Item&)> plan) {
    return Planned([=, this] {
        Item* item = _cubes.Find(objectId);
        return item ? plan(*item) : EndWith(ActionResult::BAD_OBJECT);
    });
}

Task Moves::WithNearestCube(std::function<Task(int64_t objectId)> plan) {
    return Planned([=, this] {
        const Item* nearest = nullptr;
        for (const Item& item : _cubes.All()) {
            // A height of 0 leaves out cubes that stand on another one.
            const bool free =
                item.IsCube() && item.present && item.connected && item.height == 0 && &item != _cubes.Carried();
            if (free && (!nearest || Distance(_body.Pose(), item.pose) < Distance(_body.Pose(), nearest->pose)))
                nearest = &item;
        }
        return nearest ? plan(nearest->objectId) : EndWith(ActionResult::BAD_OBJECT);
    });
}

Task Moves::Approach(int64_t objectId, float stopShort) {
    return WithItem(objectId, [=, this](Item& item) { return DriveTo(item.pose, stopShort); });
}

// Compares the direct way with one to each of the cube's four sides, and follows the shortest
// whose end is free. If there is none, it falls back on a plain DriveTo.
Task Moves::ApproachSide(int64_t objectId, float stopShort) {
    return WithItem(objectId, [=, this](Item& cube) {
        const TablePose from = _body.Pose();
        // Where the robot would stand: on the table, with no other cube under it, and nothing between it and the
        // cube, so that it can go on to the cube from there.
        const auto isFree = [&](const TablePose& at) {
            const auto under = [&](const Item& other) {
                return &other != &cube && other.IsCube() && other.present && &other != _cubes.Carried() &&
                       Distance(other.pose, at) < Cubes::kRobotClearance;
            };
            return OnTable(at).x == at.x && OnTable(at).y == at.y && std::ranges::none_of(_cubes.All(), under) &&
                   !Leg(at, cube.pose, Cubes::kLiftReach).second;
        };
        std::vector<std::optional<Route>> ways = {ClearRoute(from, cube.pose, stopShort)};
        for (int side = 0; side < 4; ++side) {
            const float outwards = cube.pose.angle + float(side) * kPi / 2;
            const TablePose before = Ahead({cube.pose.x, cube.pose.y, outwards}, stopShort);
            // The point is already `stopShort` out from the cube, so the route runs right up to
            // it.
            ways.push_back(ClearRoute(from, before, 0));
        }
        // Points into `ways`, which must not grow from here on.
        const Route* best = nullptr;
        float shortest = std::numeric_limits<float>::max();
        for (const std::optional<Route>& way : ways) {
            if (!way || !isFree(way->back()))
                continue;
            float length = 0;
            // The exchange hands over the previous point and moves `at` on to this one, so the sum
            // covers every leg from the robot's place.
            for (TablePose at = from; const TablePose& end : *way)
                length += Distance(std::exchange(at, end), end);
            if (length < shortest) {
                shortest = length;
                best = &*way;
            }
        }
        if (Distance(from, cube.pose) < 1 || !best)
            return DriveTo(cube.pose, stopShort);
        return InTurn({Follow(*best, best->back()), Face(cube.pose)});
    });
}

Task Moves::PickUp(int64_t objectId) {
    return WithItem(objectId, [=, this](Item& cube) {
        // Anything but a cube is a BAD_OBJECT, even while the robot is carrying something.
        if (_cubes.Carried() || !cube.IsCube())
            return EndWith(cube.IsCube() ? ActionResult::STILL_CARRYING_OBJECT : ActionResult::BAD_OBJECT);
        // Looked up again after the approach, as the cube may no longer be there by then.
        const Task grab =
            WithItem(objectId, [this](Item& reached) { return Do([&, this] { _cubes.Carry(&reached); }); });
        return Handling({LiftTo(kLowestLift), Approach(objectId), grab, LiftTo(kHighestLift)});
    });
}

Task Moves::PutDown() {
    return Planned([this] {
        if (!_cubes.Carried())
            return EndWith(ActionResult::NOT_CARRYING_OBJECT_ABORT);
        // The lift goes down before the cube is let go, and the robot backs off only once it no
        // longer carries it.
        return Handling({LiftTo(kLowestLift), Do([this] { _cubes.Carry(nullptr); }), Regardless(Drive(-kBackOff))});
    });
}

Task Moves::PutOnTop(int64_t objectId) {
    return WithItem(objectId, [=, this](Item& base) {
        Item* top = _cubes.Carried();
        if (!top || top == &base)
            return EndWith(top ? ActionResult::BAD_OBJECT : ActionResult::NOT_CARRYING_OBJECT_ABORT);
        // Reads the base when the cube is set down, not when the task is planned. The upper cube
        // takes over the base's position and angle and stands one cube size higher, so stacks can
        // grow.
        const auto stack = [this, top, &base] {
            _cubes.Carry(nullptr);
            top->pose = base.pose;
            top->height = base.height + kCubeSize;
        };
        return Handling({LiftTo(kHighestLift), Approach(objectId), Do(stack), Regardless(Drive(-kBackOff))});
    });
}

Task Moves::Roll(int64_t objectId) {
    constexpr float kTippingSeconds = 0.8f;
    return WithItem(objectId, [=, this](Item& cube) {
        // `done` is -1 until the first step, which begins the roll with the heading that the robot
        // has after its approach. It then grows to 1 over 0.8 s: steps of 0.3 s give 0.375, 0.75
        // and 1, where the min makes the comparison exact.
        const Task tip = [this, &cube, done = -1.0f](float seconds) mutable -> std::optional<ActionResult> {
            if (done < 0) {
                _cubes.BeginRoll(cube, _body.Pose().angle);
                done = 0;
            }
            done = std::min(1.0f, done + seconds / kTippingSeconds);
            _cubes.Roll(cube, done);
            return done == 1 ? std::optional(ActionResult::SUCCESS) : std::nullopt;
        };
        // Unlike in PickUp, the lift is up during the approach and comes down only once the robot
        // is at the cube.
        return Handling({LiftTo(kHighestLift), Approach(objectId), LiftTo(kLowestLift), tip});
    });
}

} // namespace Quor::Tumbo::Standin
