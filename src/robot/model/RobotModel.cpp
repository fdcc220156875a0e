/*
 * Answers questions about the robot's pose, battery and surroundings from `_facts`, which this
 * class reads and others mostly fill. Relative positions start from the robot's world position and
 * rotation, either as distances or turned into its own frame. Object lookups go through the
 * charger, the connected cubes and, in one case, the known objects, and give null when nothing
 * fits. Several answers are virtual, so a derived robot can replace them, and the helpers built on
 * them follow.
 */
#include "robot/model/RobotModel.h"

#include "platform/math/Math.h"
#include "platform/math/VectorUtil.h"
#include "robot/world/LightCube.h"
#include "robot/world/WorldGeometry.h"

#include <ranges>

namespace Quor::Tumbo {

namespace {

// The span is full minus empty, 4.5 - 3.3, so these three constants must change together.
constexpr float kEmptyBatteryVolts = 3.3f;
constexpr float kFullBatteryVolts = 4.5f;
constexpr float kBatterySpanVolts = 1.2f;
constexpr float kNearChargerDistance = 10;
constexpr QVector3D kPickupBoxCenter(28, 0, 22);
// Around the center this accepts x from 6 to 50, y from -22 to 22 and z from 0 to 44, in the
// robot's own frame.
constexpr float kPickupBoxHalfExtent = 22;

/// The first object of the map that `matches` accepts, or null.
template <class Map, class Predicate>
auto FindObject(Map&& objects, Predicate matches) {
    // Entries are dereferenced unchecked, so the map must hold no null pointers.
    const auto found = std::ranges::find_if(objects, [&](const auto& entry) { return matches(*entry.second); });
    return found == objects.end() ? nullptr : found->second;
}

} // namespace

float RobotModel::GetHeadAngleFactor() const {
    const float angle = HeadAngle();
    // Each direction is scaled by its own limit. Looking down, both angle and limit are negative,
    // so the quotient is positive and the sign is put back: -0.218 / -0.436 gives -0.5.
    return angle >= 0 ? Math::Clamp01(angle / kMaxHeadAngle) : -Math::Clamp01(angle / kMinHeadAngle);
}

float RobotModel::BatteryPercent(float batteryVoltage) const {
    if (batteryVoltage >= kFullBatteryVolts)
        return 100;
    // For example, 3.9 V is 0.6 V above empty and gives 50.
    return batteryVoltage > kEmptyBatteryVolts ? (batteryVoltage - kEmptyBatteryVolts) * 100 / kBatterySpanVolts : 0;
}

bool RobotModel::Status(RobotStatusFlag flags) const {
    return Plix::HasFlag(RobotStatus(), flags);
}

QVector3D RobotModel::Forward() const {
    return Rotation().rotatedVector(WorldGeometry::kForward);
}

QVector3D RobotModel::Right() const {
    return Rotation().rotatedVector(WorldGeometry::kRight);
}

bool RobotModel::IsLocalized() const {
    return Plix::HasFlag(GameStatus(), GameStatusFlag::IsLocalized);
}

QVector3D RobotModel::WorldToTumbo(QVector3D worldSpacePosition) const {
    // The conjugate undoes a unit rotation. With the robot at (100, 0, 0) and turned 90 degrees
    // left, the point (100, 50, 0) becomes (50, 0, 0), straight ahead.
    return Rotation().conjugated().rotatedVector(worldSpacePosition - WorldPosition());
}

bool RobotModel::IsOnOrVeryNearCharger() const {
    return Status(RobotStatusFlag::IS_ON_CHARGER) ||
           (LastPoseIdOnCharger() == PoseId() && (LastWorldPositionOnCharger() - WorldPosition()).lengthSquared() <
                                                     kNearChargerDistance * kNearChargerDistance);
}

ActiveObjectPtr RobotModel::GetActiveObjectById(int id) const {
    if (_facts.charger && _facts.charger->ID() == id)
        return _facts.charger;
    return _facts.lightCubes.value(id);
}

ActiveObjectPtr RobotModel::GetActiveObjectWithFactoryID(std::uint32_t factoryID) const {
    if (_facts.charger && _facts.charger->FactoryID() == factoryID)
        return _facts.charger;
    // Searched backwards, so the latest arrival wins if two cubes share a factory id;
    // `GetLightCubeWithFactoryID` takes the earliest.
    return FindObject(std::views::reverse(_facts.lightCubes),
                      [=](const LightCube& cube) { return cube.FactoryID() == factoryID; });
}

LightCubePtr RobotModel::GetLightCubeWithFactoryID(std::uint32_t factoryID) const {
    return FindObject(_facts.lightCubes, [=](const LightCube& cube) { return cube.FactoryID() == factoryID; });
}

LightCubePtr RobotModel::GetLightCubeWithObjectType(ObjectType objectType) const {
    const auto hasType = [=](const ObservableObject& object) { return object.ObjectType() == objectType; };
    if (LightCubePtr cube = FindObject(_facts.lightCubes, hasType))
        return cube;
    // Each call that gets here builds another record, so its pointer can't serve to recognise the
    // cube.
    if (const ObjectPtr known = FindObject(_facts.knownObjects, hasType))
        return std::make_shared<LightCube>(known->ID(), known->FactoryID(), known->Family(), objectType);
    return nullptr;
}

LightCubePtr RobotModel::GetClosestLightCube() const {
    LightCubePtr closest;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (const auto& [id, cube] : _facts.lightCubes) {
        const float distance = (cube->WorldPosition() - WorldPosition()).lengthSquared();
        // Squared distances order like real ones. The strict comparison keeps the earlier arrival
        // on a tie.
        if (cube->CurrentPoseState() == ObservableObject::PoseState::Known && distance < closestDistance) {
            closest = cube;
            closestDistance = distance;
        }
    }
    return closest;
}

bool RobotModel::IsLightCubeInPickupRange(const LightCube& lightCube) const {
    const QVector3D offset = WorldToTumbo(lightCube.WorldPosition()) - kPickupBoxCenter;
    return std::ranges::all_of(std::array{offset.x(), offset.y(), offset.z()},
                               [](float distance) { return std::abs(distance) <= kPickupBoxHalfExtent; });
}

int RobotModel::SortByDistance(const ActiveObject& a, const ActiveObject& b) const {
    const float toA = VectorUtil::xy(a.WorldPosition() - WorldPosition()).lengthSquared();
    const float toB = VectorUtil::xy(b.WorldPosition() - WorldPosition()).lengthSquared();
    // Yields -1, 0 or 1 without converting a float difference to int, which would turn small
    // differences into 0. Squares of 25 and 36 give 0 - 1 = -1.
    return (toA > toB) - (toA < toB);
}

void RobotModel::SetEnrolledFacesLastEnrolledTime(OrderedMap<int, float> times) {
    _facts.enrolledFacesLastEnrolledTime = std::move(times);
}

void RobotModel::SetEnrolledFacesLastSeenTime(OrderedMap<int, float> times) {
    _facts.enrolledFacesLastSeenTime = std::move(times);
}

ObjectPtr RobotModel::Resolve(const RobotFacts::Target& target) const {
    // The cached record is replaced only when it is missing or has another id. `object` is mutable
    // so that this const read can store it; a failed lookup stores null and is tried again on the
    // next read.
    if (!target.object || target.object->ID() != target.id)
        target.object = GetActiveObjectById(target.id);
    return target.object;
}

} // namespace Quor::Tumbo
