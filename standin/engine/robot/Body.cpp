/*
 * Simulates the robot's motion and battery step by step and reports the result to the app about
 * thirty times a second. Motor commands store speeds, which the step handler turns into changes of
 * pose, head angle and lift height. Wheel speeds are kept twice: those the app asked for, and
 * those reported, to which Move adds any driving that the app does not steer. Move divides by the
 * step length that Step stores, so it belongs inside a step.
 */
#include "standin/engine/robot/Body.h"

#include "messages/actions/MotionActions.h"
#include "messages/actions/TurningActions.h"
#include "messages/commands/LightCommands.h"
#include "messages/commands/MotorCommands.h"
#include "messages/reports/RobotEventReports.h"
#include "messages/reports/RobotStateReport.h"
#include "messages/shared/RobotEnums.h"

namespace Quor::Tumbo::Standin {
namespace {

constexpr float kHalfTrack = 23;
constexpr float kLiftArm = 66;
constexpr float kFastestJoint = 15;
constexpr float kChargerReach = 25;
constexpr float kLiftedHeight = 80;
constexpr float kGravity = 9810;

constexpr float kEmptyVoltage = 3.4f;
constexpr float kFullVoltage = 4.15f;
constexpr float kChargingVoltage = 4.6f;
constexpr double kPlaySeconds = 3 * 3600;
constexpr double kChargeSeconds = 120;

} // namespace

Body::Body(Bus& bus) : _bus(bus) {
    ListenToMotorCommands();
    ListenToDeeds();
    bus.OnStep([this](float seconds) { Step(seconds); });
    bus.OnConnected([this] {
        SendState();
        // SetTreads tells the app nothing while it is disconnected, so a robot lifted before then
        // is announced here.
        if (!OnTreads())
            _bus.Send(RobotOffTreadsStateChanged(_treads));
    });
    bus.OnDisconnected([this] {
        StopMotors();
        _headlight = false;
        _trackedObject = -1;
    });
    bus.Every(1.0 / 30, [this] { SendState(); });
}

void Body::ListenToMotorCommands() {
    _bus.On<DriveWheels>([this](const auto& drive) { Steer(drive.lwheel_speed_mmps(), drive.rwheel_speed_mmps()); });
    _bus.On<DriveArc>([this](const DriveArc& arc) {
        // A radius of 0, which could not be divided by, or of at least 32767 either way means
        // straight on. Otherwise the wheels part by the bend: radius 46 gives 23 / 46 = 0.5, so
        // speed 100 becomes 50 left and 150 right.
        const bool straight = arc.curvatureRadius_mm() == 0 || std::abs(arc.curvatureRadius_mm()) >= INT16_MAX;
        const float bend = straight ? 0 : kHalfTrack / arc.curvatureRadius_mm();
        Steer(arc.speed() * (1 - bend), arc.speed() * (1 + bend));
    });
    _bus.On<TurnInPlaceAtSpeed>([this](const auto& turn) {
        Steer(-turn.speed_rad_per_sec() * kHalfTrack, turn.speed_rad_per_sec() * kHalfTrack);
    });
    _bus.On<MoveHead>(
        [this](const auto& move) { _headSpeed = Limited(move.speed_rad_per_sec(), -kFastestJoint, kFastestJoint); });
    _bus.On<MoveLift>(
        [this](const auto& move) { _liftSpeed = Limited(move.speed_rad_per_sec(), -kFastestJoint, kFastestJoint); });
    _bus.On<StopAllMotors>([this] { StopMotors(); });
    _bus.On<SetHeadlight>([this](const SetHeadlight& light) { _headlight = light.enable(); });
    _bus.On<TrackToObject>([this](const auto& track) { _trackedObject = static_cast<int32_t>(track.objectID()); });
}

void Body::ListenToDeeds() {
    using enum Deed::Kind;
    _bus.On(SetTreadsState, [this](const Deed& deed) { SetTreads(static_cast<OffTreadsState>(deed.subject)); });
    _bus.On(PutOnTable, [this](const Deed& deed) {
        _pose = OnTable({deed.x, deed.y, _pose.angle});
        SetTreads(OffTreadsState::OnTreads);
    });
    _bus.On(PutOnCharger, [this](const Deed&) {
        _pose = kDockPose;
        _forcedVoltage.reset();
        SetTreads(OffTreadsState::OnTreads);
    });
    _bus.On(SetBatteryVoltage, [this](const Deed& deed) { _forcedVoltage = deed.x; });
}

bool Body::OnCharger() const {
    // Measured from the dock pose, not from `kChargerPose`, which lies 15 further back. A robot
    // lifted from there is not on its charger.
    return OnTreads() && Distance(_pose, kDockPose) < kChargerReach;
}

bool Body::Move(float distance, float turn) {
    // While the app steers, Step has already put its speeds in `_wheels`, and adding them here
    // would count them twice. Otherwise the moves of one step add up: 5 mm in 0.05 s adds 100 to
    // both wheels.
    if (!Steered()) {
        _wheels.left += (distance - turn * kHalfTrack) / _stepSeconds;
        _wheels.right += (distance + turn * kHalfTrack) / _stepSeconds;
    }
    // The turn comes first, so the drive follows the new heading, and a drive that a cube blocks
    // still leaves the robot turned.
    const TablePose turned{_pose.x, _pose.y, _pose.angle + turn};
    // It stops where its front touches a cube, as it would against a real one.
    const bool isBlocked = distance != 0 && _isBlocked && _isBlocked(turned, distance);
    const TablePose wanted = isBlocked ? turned : Ahead(turned, distance);
    TablePose next = OnTable(wanted);
    // Clamping returns a coordinate within the table unchanged, so an exact comparison tells
    // whether the edge cut the move short.
    const bool reachedEdge = next.x != wanted.x || next.y != wanted.y;
    if (turn != 0 && !ClearTheLift(next))
        return false;
    _pose = next;
    _metEdge = _metEdge || reachedEdge;
    _metCube = _metCube || isBlocked;
    return !isBlocked && !reachedEdge;
}

// Backs up along the heading that the turn would reach. `pose` changes only on success; on failure
// Move returns early, and the robot keeps its old pose and its edge and cube marks.
bool Body::ClearTheLift(TablePose& pose) const {
    const float backing = _backingForTheLift ? _backingForTheLift(pose) : 0;
    if (backing == 0)
        return true;
    const TablePose backed = Ahead(pose, -backing);
    const TablePose onTable = OnTable(backed);
    if (!std::isfinite(backing) || onTable.x != backed.x || onTable.y != backed.y ||
        (_isBlocked && _isBlocked(pose, -backing)))
        return false;
    pose = onTable;
    return true;
}

void Body::Steer(float left, float right) {
    // Setting both pairs lets a report sent before the next step show the new speeds already.
    _wheels = _steering = {Limited(left, -kTopSpeed, kTopSpeed), Limited(right, -kTopSpeed, kTopSpeed)};
}

void Body::StopMotors() {
    Steer(0, 0);
    _headSpeed = _liftSpeed = 0;
}

void Body::SetTreads(OffTreadsState treads) {
    if (std::exchange(_treads, treads) != treads)
        _bus.SendIfConnected(RobotOffTreadsStateChanged(treads));
}

void Body::Step(float seconds) {
    // Both lines must precede Move: it divides by the step length, and the speeds that it added in
    // the last step have to be dropped first.
    _stepSeconds = seconds;
    _wheels = _steering;
    // Off its treads the robot reports turning wheels but stays in place. On them, 100 left and
    // 146 right for 0.1 s drive it 12.3 mm and turn it by 46 / 46 * 0.1 = 0.1 rad.
    if (Steered() && OnTreads())
        Move((_steering.left + _steering.right) / 2 * seconds,
             (_steering.right - _steering.left) / (2 * kHalfTrack) * seconds);

    SetHeadAngle(_headAngle + _headSpeed * seconds);
    // The arm's length turns an angular speed into a change of height: 0.5 rad/s lifts by 33 mm a
    // second.
    SetLiftHeight(_liftHeight + _liftSpeed * kLiftArm * seconds);
    // A motor stops at the end of its travel, or it would fight every later action.
    if (_headAngle == (_headSpeed > 0 ? kHighestHead : kLowestHead))
        _headSpeed = 0;
    // Exact equality is enough because the setter clamps onto the limit itself. A speed of 0 is
    // compared with the lower limit, where clearing it changes nothing.
    if (_liftHeight == (_liftSpeed > 0 ? kHighestLift : kLowestLift))
        _liftSpeed = 0;

    if (OnCharger())
        _charge = std::min(1.0, _charge + seconds / kChargeSeconds);
    else if (_bus.Connected())
        _charge = std::max(0.0, _charge - seconds / kPlaySeconds);
}

// A forced voltage wins over the charger's, and that over the battery's own, which at half charge
// is 3.4 + 0.375 = 3.775.
float Body::BatteryVoltage() const {
    const float ownVoltage = std::lerp(kEmptyVoltage, kFullVoltage, static_cast<float>(_charge));
    return _forcedVoltage.value_or(OnCharger() ? kChargingVoltage : ownVoltage);
}

uint32_t Body::Status() const {
    using enum RobotStatusFlag;
    // Only the wheels count as moving here; a head or lift in motion shows by the absence of its
    // "in position" bit.
    const std::pair<bool, RobotStatusFlag> flags[] = {
        {WheelsTurning(), IS_MOVING | ARE_WHEELS_MOVING},
        {_carriedObject >= 0, IS_CARRYING_BLOCK},
        {_handling, IS_PICKING_OR_PLACING},
        {!OnTreads(), IS_PICKED_UP},
        {_liftSpeed == 0, LIFT_IN_POS},
        {_headSpeed == 0, HEAD_IN_POS},
        {OnCharger(), IS_ON_CHARGER | IS_CHARGING},
    };
    uint32_t status = 0;
    for (const auto& [holds, bits] : flags)
        status |= holds ? Plix::ToUnderlying(bits) : 0;
    return status;
}

void Body::SendState() {
    const float height = _treads == OffTreadsState::InAir ? kLiftedHeight : 0;
    _bus.SendIfConnected(ExternalInterface::RobotState(
        ToPose3d(_pose, height), _pose.angle, _pitch, _wheels.left, _wheels.right, _headAngle, _liftHeight,
        BatteryVoltage(), AccelData(0, 0, kGravity), GyroData(0, 0, (_wheels.right - _wheels.left) / (2 * kHalfTrack)),
        _carriedObject, -1, _trackedObject, -1, _bus.Timestamp(), Status(),
        Plix::ToUnderlying(GameStatusFlag::IsLocalized)));
}

void Body::Describe(World& world) const {
    world.pose = _pose;
    world.headAngle = _headAngle;
    world.liftHeight = _liftHeight;
    world.batteryVoltage = BatteryVoltage();
    world.onCharger = OnCharger();
    world.lifted = !OnTreads();
    world.headlight = _headlight;
}

} // namespace Quor::Tumbo::Standin
