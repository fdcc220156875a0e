#include "standin/engine/world/Cubes.h"

#include "messages/commands/MotorCommands.h"
#include "messages/commands/ObjectCommands.h"
#include "messages/reports/CubeReports.h"
#include "messages/shared/Accessories.h"

namespace Quor::Tumbo::Standin {
namespace {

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
    });
    OnCubeDeed(ShakeCube, [this](Item& cube, const Deed&) { Jostle(cube, kShakeSeconds); });
    OnCubeDeed(TurnCube, [this](Item& cube, const Deed& deed) {
        Turn(cube, static_cast<UpAxis>(Limited(deed.x, 0, UINT8_MAX)));
    });
    OnCubeDeed(MoveCube, [this](Item& cube, const Deed& deed) {
        if (_carried == &cube)
            Carry(nullptr);
        LetFallWhatLiesOn(cube);
        cube.pose = OnTable({deed.x, deed.y, cube.pose.angle});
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

void Cubes::LetFallWhatLiesOn(const Item& cube) {
    for (Item& other : _items) {
        if (&other != &cube && other.height > cube.height && Distance(other.pose, cube.pose) < kOnTopOf)
            other.height = 0;
    }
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
    if (_carried)
        _carried->height = 0;
    _carried = cube && cube->IsCube() ? cube : nullptr;
    _body.SetCarriedObject(_carried ? _carried->objectId : -1);
}

void Cubes::Turn(Item& cube, UpAxis upAxis) {
    Jostle(cube, kNudgeSeconds);
    if (std::exchange(cube.upAxis, upAxis) != upAxis)
        Tell(cube, ObjectUpAxisChanged(_bus.Timestamp(), cube.objectId, upAxis));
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
        _carried->pose = OnTable(Ahead(_body.Pose(), kLiftReach));
        _carried->height = _body.LiftHeight() - kLowestLift;
    }
}

void Cubes::Describe(World& world) const {
    std::copy_n(_items.begin(), kCubeCount, world.cubes.begin());
    for (int cube = 0; cube < kCubeCount; ++cube)
        world.cubes[cube].upAxis = static_cast<int32_t>(_items[cube].upAxis);
    world.charger = _items.back();
    world.carriedCube = _carried ? static_cast<int32_t>(_carried - _items.data()) + 1 : 0;
}

} // namespace Quor::Tumbo::Standin
