#include "standin/engine/world/Cubes.h"

#include "messages/commands/MotorCommands.h"
#include "messages/commands/ObjectCommands.h"
#include "messages/reports/CubeReports.h"
#include "messages/shared/Accessories.h"
#include "standin/engine/link/Diagnostics.h"

#include <limits>

namespace Quor::Tumbo::Standin {
namespace {

/// How near two things count as touching.
constexpr float kTouching = 0.5f;
constexpr double kShakeSeconds = 2;
constexpr double kNudgeSeconds = 0.3;
/// How near the middle of one cube must be to another's to lie on it.
constexpr float kOnTopOf = kCubeSize / 2;

Item MakeItem(int32_t objectId, ObjectType type, uint32_t factoryId, TablePose pose, int8_t rssi) {
    return {{.objectId = objectId,
             .objectType = Plix::ToUnderlying(type),
             .factoryId = factoryId,
             .present = true,
             .pose = pose},
            rssi};
}

} // namespace

Cubes::Cubes(Bus& bus, Body& body)
    : _bus(bus),
      _body(body), _items{MakeItem(1, ObjectType::Block_LIGHTCUBE1, kCubeFactoryIds[0], {110, 130, 0.3f}, 35),
                          MakeItem(2, ObjectType::Block_LIGHTCUBE2, kCubeFactoryIds[1], {170, 0, 0}, 45),
                          MakeItem(3, ObjectType::Block_LIGHTCUBE3, kCubeFactoryIds[2], {110, -130, -0.2f}, 70),
                          MakeItem(1, ObjectType::Block_LIGHTCUBE1, kCubeFactoryIds[3], {-190, -190, 0.5f}, 105),
                          MakeItem(kChargerObjectId, ObjectType::Charger_Basic, kChargerFactoryId, kChargerPose, 40)} {
    using enum Deed::Kind;
    OnCubeDeed(TapCube, [this](Item& cube, const Deed&) {
        Tell(cube, ObjectTapped(_bus.Timestamp(), cube.objectId, 1, 10, -40, 40));
        Note(cube, "tapped");
    });
    OnCubeDeed(ShakeCube, [this](Item& cube, const Deed&) {
        Jostle(cube, kShakeSeconds);
        Note(cube, "shaken");
    });
    OnCubeDeed(TurnCube, [this](Item& cube, const Deed& deed) {
        Turn(cube, static_cast<UpAxis>(Limited(deed.x, 0, UINT8_MAX)));
    });
    OnCubeDeed(MoveCube, [this](Item& cube, const Deed& deed) {
        if (_carried == &cube)
            Carry(nullptr);
        LetFallWhatLiesOn(cube);
        cube.pose = FreePlaceFor(cube, OnTable({deed.x, deed.y, cube.pose.angle}));
        cube.height = HeightWhenDroppedAt(cube);
        Jostle(cube, kNudgeSeconds);
    });
    OnCubeDeed(SetCubePresent, [this](Item& cube, const Deed& deed) {
        if (_carried == &cube)
            Carry(nullptr);
        cube.present = deed.x != 0;
    });
    bus.On<GetBlockTapFilterStatus>(
        [this] { _bus.Send(BlockTapFilterStatus(_tapFilterEnabled, kTapIntensityMin, kTapWaitOffset)); });
    bus.On<EnableBlockTapFilter>([this](const auto& request) { _tapFilterEnabled = request.enable(); });
    bus.On(SetCarriedCube, [this](const Deed& deed) { Carry(deed.subject ? &_items.at(deed.subject - 1) : nullptr); });
    bus.On<SetRobotCarryingObject>([this](const auto& carried) { Carry(Find(carried.objectID())); });
    bus.OnStep([this](float) { Step(); });
    body.SetObstacles([this](const TablePose& from, float distance) { return Blocks(from, distance); },
                      [this](const TablePose& at) { return BackingForTheLift(at); });
}

void Cubes::OnCubeDeed(Deed::Kind kind, std::function<void(Item&, const Deed&)> handler) {
    _bus.On(kind, [=, this](const Deed& deed) {
        if (deed.subject < 1 || deed.subject > kCubeCount)
            throw std::out_of_range("there is no cube " + std::to_string(deed.subject));
        handler(_items[deed.subject - 1], deed);
    });
}

Item* Cubes::Find(int64_t objectId) {
    const auto found =
        std::ranges::find_if(_items, [=](const Item& item) { return item.connected && item.objectId == objectId; });
    return found == _items.end() ? nullptr : &*found;
}

Item* Cubes::FindByFactoryId(uint32_t factoryId) {
    const auto found = std::ranges::find(_items, factoryId, &Item::factoryId);
    return found == _items.end() ? nullptr : &*found;
}

bool Cubes::OnTheLift(const Item& cube) const {
    return _carried && (&cube == _carried || (cube.present && cube.height == _carried->height + kCubeSize &&
                                              Distance(cube.pose, _carried->pose) < kOnTopOf));
}

void Cubes::CarryAlong(const Item& before, const Item& after) {
    for (Item& other : _items) {
        if (&other != &after && other.present && other.height == before.height + kCubeSize &&
            Distance(other.pose, before.pose) < kOnTopOf) {
            other.pose = {after.pose.x + other.pose.x - before.pose.x, after.pose.y + other.pose.y - before.pose.y,
                          other.pose.angle};
            other.height = after.height + kCubeSize;
        }
    }
}

void Cubes::LetFallWhatLiesOn(const Item& cube) {
    for (Item& other : _items) {
        if (&other != &cube && other.height > cube.height && Distance(other.pose, cube.pose) < kOnTopOf)
            other.height = 0;
    }
}

TablePose Cubes::FreePlaceFor(const Item& cube, TablePose wanted) const {
    const auto standsOnTable = [&](const Item& other) {
        return &other != &cube && other.IsCube() && other.present && other.height == 0 && &other != _carried;
    };
    if (std::ranges::any_of(
            _items, [&](const Item& other) { return standsOnTable(other) && Distance(other.pose, wanted) < kOnTopOf; }))
        return wanted;
    // Pushed straight away from whatever it overlaps, a few times over, since one push can land it on another.
    const auto pushOff = [&](const TablePose& from, float clearance) {
        const float distance = Distance(from, wanted);
        if (distance >= clearance)
            return false;
        const float away = distance > 0.01f ? std::atan2(wanted.y - from.y, wanted.x - from.x) : from.angle;
        wanted = OnTable({from.x + clearance * std::cos(away), from.y + clearance * std::sin(away), wanted.angle});
        return true;
    };
    for (int tries = 0; tries < 8; ++tries) {
        bool pushed = _body.OnTreads() && pushOff(_body.Pose(), kRobotClearance);
        pushed = PushOffTheLift(wanted, 1) || pushed;
        for (const Item& other : _items)
            pushed = (standsOnTable(other) && pushOff(other.pose, kCubeClearance)) || pushed;
        if (!pushed)
            break;
    }
    return wanted;
}

bool Cubes::Blocks(const TablePose& from, float distance) const {
    constexpr float kHalfWidth = 40; // of the robot, and so of the band that it sweeps
    return std::ranges::any_of(_items, [&](const Item& cube) {
        if (!cube.IsCube() || !cube.present || OnTheLift(cube))
            return false;
        const float dx = cube.pose.x - from.x, dy = cube.pose.y - from.y;
        const float along = dx * std::cos(from.angle) + dy * std::sin(from.angle);
        const float across = -dx * std::sin(from.angle) + dy * std::cos(from.angle);
        // Ahead of the robot's front (or back) in the direction of travel, and nearer after the step than it reaches.
        // A cube whose middle is beside the body, as one dragged against its flank, is passed, not run into.
        const float ahead = distance > 0 ? along : -along;
        return std::abs(across) < kHalfWidth + kCubeSize / 2 - kTouching && ahead > kRobotClearance - kCubeSize / 2 &&
               ahead - std::abs(distance) < kRobotClearance - kTouching;
    });
}

namespace {

/// A rectangle on the table: its middle, the direction of its length, and half its length and width.
struct Box {
    TablePose middle;
    float halfLength, halfWidth;
};

/// Whether two boxes overlap by more than a touch, as seen along the sides of both.
bool Overlap(const Box& one, const Box& other) {
    const auto reach = [](const Box& box, float angle) {
        const float turn = angle - box.middle.angle;
        return box.halfLength * std::abs(std::cos(turn)) + box.halfWidth * std::abs(std::sin(turn));
    };
    const float dx = other.middle.x - one.middle.x, dy = other.middle.y - one.middle.y;
    for (const float side :
         {one.middle.angle, one.middle.angle + kPi / 2, other.middle.angle, other.middle.angle + kPi / 2}) {
        const float apart = std::abs(dx * std::cos(side) + dy * std::sin(side));
        if (apart >= reach(one, side) + reach(other, side) - kTouching)
            return false;
    }
    return true;
}

} // namespace

bool Cubes::LiftMeets(const Item& cube, const TablePose& robot) const {
    const float lift = _body.LiftHeight() - kLowestLift;
    if (!cube.IsCube() || !cube.present || OnTheLift(cube) || lift < cube.height || lift >= cube.height + kCubeSize)
        return false;
    const Box liftBox{Ahead(robot, kLiftFront - kLiftDepth / 2), kLiftDepth / 2, kLiftHalfWidth};
    return Overlap(liftBox, {cube.pose, kCubeSize / 2, kCubeSize / 2});
}

float Cubes::BackingForTheLift(const TablePose& robot) const {
    // Backing up moves the lift in a straight line, along which it overlaps a cube over one stretch: past its end.
    constexpr float kMostBacking = 90;
    constexpr float kPrecision = 0.05f;
    float backing = 0;
    for (const Item& cube : _items) {
        if (!LiftMeets(cube, Ahead(robot, -backing)))
            continue;
        float clear = kMostBacking;
        if (LiftMeets(cube, Ahead(robot, -clear)))
            return std::numeric_limits<float>::infinity();
        while (clear - backing > kPrecision) {
            const float half = (backing + clear) / 2;
            (LiftMeets(cube, Ahead(robot, -half)) ? backing : clear) = half;
        }
        backing = clear;
    }
    // Clearing one cube can bring the lift onto another that it had passed.
    const bool clear =
        std::ranges::none_of(_items, [&](const Item& cube) { return LiftMeets(cube, Ahead(robot, -backing)); });
    return clear ? backing : std::numeric_limits<float>::infinity();
}

float Cubes::HeightWhenDroppedAt(const Item& cube) const {
    // A cube let go right over one on the table lands on top of it.
    for (const Item& other : _items) {
        if (&other != &cube && other.IsCube() && other.present && other.height == 0 &&
            Distance(other.pose, cube.pose) < kOnTopOf)
            return kCubeSize;
    }
    return 0;
}

void Cubes::Carry(Item* cube) {
    // Let go, a cube comes to rest as one let go by a hand does: on the cube right below it, or clear of the others.
    if (Item* letGo = std::exchange(_carried, nullptr)) {
        const Item before = *letGo;
        letGo->pose = FreePlaceFor(*letGo, letGo->pose);
        letGo->height = HeightWhenDroppedAt(*letGo);
        CarryAlong(before, *letGo);
    }
    _carried = cube && cube->IsCube() ? cube : nullptr;
    _body.SetCarriedObject(_carried ? _carried->objectId : -1);
}

void Cubes::Turn(Item& cube, UpAxis upAxis) {
    Jostle(cube, kNudgeSeconds);
    if (std::exchange(cube.upAxis, upAxis) != upAxis) {
        Tell(cube, ObjectUpAxisChanged(_bus.Timestamp(), cube.objectId, upAxis));
        Note(cube, "turned " + Plix::EnumName(upAxis));
    }
}

namespace {

/// The side that the cube lies on when its lights point that way from the direction of its pose, to a quarter turn.
UpAxis LyingWithLights(float angle) {
    const int quarters = int(std::lround(angle / (kPi / 2)));
    return static_cast<UpAxis>(kSidesByLightsQuarter[std::size_t(((quarters % 4) + 4) % 4)]);
}

/// A quarter roll over the edge ahead: the lights come from the top to ahead, from ahead to below, from below to
/// behind, and from behind to the top; lights to one side stay there.
UpAxis RolledOver(UpAxis upAxis) {
    switch (upAxis) {
    case UpAxis::ZPositive:
        return UpAxis::XNegative;
    case UpAxis::XNegative:
        return UpAxis::ZNegative;
    case UpAxis::ZNegative:
        return UpAxis::XPositive;
    case UpAxis::XPositive:
        return UpAxis::ZPositive;
    default:
        return upAxis;
    }
}

} // namespace

void Cubes::BeginRoll(Item& cube, float heading) {
    // Squared up, it has turned about the upright only: the lights point where they did.
    if (const int lights = LightsQuarter(static_cast<int32_t>(cube.upAxis)); lights >= 0)
        cube.upAxis = LyingWithLights(Normalized(cube.pose.angle + float(lights) * kPi / 2 - heading));
    cube.pose.angle = heading;
    cube.tipsOnto = static_cast<int32_t>(RolledOver(cube.upAxis));
    Roll(cube, 0);
}

void Cubes::Roll(Item& cube, float share) {
    cube.tip = std::clamp(share, 0.0f, 1.0f);
    Jostle(cube, kNudgeSeconds);
    if (cube.tip < 1)
        return;
    cube.pose = FreePlaceFor(cube, OnTable(Ahead(cube.pose, kCubeSize)));
    cube.tip = 0;
    Turn(cube, static_cast<UpAxis>(cube.tipsOnto));
}

void Cubes::Note(const Item& cube, const std::string& deed) {
    if (cube.connected)
        Diagnostics::Log(_bus, "Event", "Cube " + std::to_string(&cube - _items.data() + 1) + " " + deed);
}

void Cubes::Jostle(Item& cube, double seconds) {
    cube.movesUntil = std::max(cube.movesUntil, _bus.Now() + seconds);
    if (!std::exchange(cube.moving, true))
        Tell(cube, ObjectMoved(_bus.Timestamp(), cube.objectId, ActiveAccel(20, 0, 32), cube.upAxis));
}

void Cubes::Step() {
    for (Item& cube : _items) {
        if (cube.moving && _bus.Now() >= cube.movesUntil) {
            cube.moving = false;
            Tell(cube, ObjectStoppedMoving(_bus.Timestamp(), cube.objectId));
        }
    }
    if (_carried) {
        // A lift that goes down with a cube right over another leaves it resting on that one.
        const Item before = *_carried;
        _carried->pose = OnTable(Ahead(_body.Pose(), kLiftReach));
        _carried->height = std::max(_body.LiftHeight() - kLowestLift, HeightWhenDroppedAt(*_carried));
        CarryAlong(before, *_carried);
    }
}

bool Cubes::PushOffTheLift(TablePose& at, float side) const {
    if (!_body.OnTreads() || _body.LiftHeight() - kLowestLift >= kCubeSize)
        return false;
    const TablePose robot = _body.Pose();
    const float cos = std::cos(robot.angle), sin = std::sin(robot.angle);
    // In the robot's own frame: ahead, and to its left.
    const float dx = at.x - robot.x, dy = at.y - robot.y;
    const float along = dx * cos + dy * sin, across = -dx * sin + dy * cos;
    const float nearAlong = std::clamp(along, kLiftFront - kLiftDepth, kLiftFront);
    const float nearAcross = std::clamp(across, -kLiftHalfWidth, kLiftHalfWidth);
    float awayAlong = along - nearAlong, awayAcross = across - nearAcross;
    const float apart = std::hypot(awayAlong, awayAcross);
    if (apart >= kCubeSize / 2 - kTouching)
        return false;
    if (apart < 0.01f) {
        awayAlong = 0;
        awayAcross = side;
    } else {
        awayAlong /= apart;
        awayAcross /= apart;
    }
    const float toAlong = nearAlong + awayAlong * kCubeSize / 2, toAcross = nearAcross + awayAcross * kCubeSize / 2;
    at = OnTable({robot.x + toAlong * cos - toAcross * sin, robot.y + toAlong * sin + toAcross * cos, at.angle});
    return true;
}

void Cubes::Describe(World& world) const {
    std::copy_n(_items.begin(), kCubeCount, world.cubes.begin());
    for (int cube = 0; cube < kCubeCount; ++cube)
        world.cubes[cube].upAxis = static_cast<int32_t>(_items[cube].upAxis);
    world.charger = _items.back();
    world.carriedCube = _carried ? static_cast<int32_t>(_carried - _items.data()) + 1 : 0;
}

} // namespace Quor::Tumbo::Standin
