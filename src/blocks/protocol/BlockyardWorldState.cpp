/*
 * Gathers what the robot, its cubes, the last seen face and the phone's sensors report, and hands
 * it to the page as one JSON text; it also starts the page's hat blocks. SendWorldStateToWebView
 * drives the gathering and does nothing without a robot or a web view. Helpers above it turn each
 * source into JSON, with a full set of fields even when a cube or face is absent.
 * StoreDeviceOrientation picks gyroscope or accelerometer through UsesGyro, which remembers
 * between calls whether the gyroscope seems real.
 */
#include "blocks/protocol/BlockyardPageProtocol.h"

#include "blocks/commands/InProgressScratchBlock.h"
#include "blocks/game/BlockyardGame.h"
#include "blocks/protocol/BlockyardCubeNumbers.h"
#include "platform/core/Lum.h"
#include "platform/math/Math.h"
#include "platform/phone/Phone.h"
#include "robot/IRobot.h"
#include "robot/RobotEngineManager.h"
#include "robot/faces/Face.h"
#include "robot/world/LightCube.h"

#include <cmath>
#include <numbers>

namespace Quor::Tumbo {

namespace {

/// What the robot has seen in one of its last this many camera frames is in sight.
constexpr int kFramesInSight = 5;
/// An angry or sad face whose expression scores at least this much is upset.
constexpr int kUpsetExpressionScore = 75;
/// Turned onto its side, the phone's pitch means nothing: from this part of gravity along its x axis on, over the span
/// after it, the pitch fades to 0 and the roll comes to be read about the other axis.
constexpr double kOnItsSideFrom_g = 0.875;
constexpr double kOnItsSideSpan_g = 0.1;

// JSON has no notation for NaN or infinity, so either becomes 0 before it can spoil the whole
// state text.
float Sanitize(double value) {
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

JsonValue Vector(QVector3D v) {
    return JsonValue::Object{{"x", Sanitize(v.x())}, {"y", Sanitize(v.y())}, {"z", Sanitize(v.z())}};
}

JsonValue Vector(QPointF p) {
    return JsonValue::Object{{"x", Sanitize(p.x())}, {"y", Sanitize(p.y())}};
}

// Flips the y axis, so (1, 2, 3) becomes (1, -2, 3). Such a mirroring reverses the sense of a turn
// about z, which is why the yaws of the robot and the cubes are negated as well. Positions and
// yaws must keep to the same convention.
QVector3D Mirrored(QVector3D v) {
    return {v.x(), -v.y(), v.z()};
}

float Degrees(float radians) {
    return Sanitize(radians * Math::kRadToDegNearest);
}

// The robot, the cubes and the face.

void AddRobotPose(JsonValue::Object& state, const IRobot& robot) {
    state.emplace_back("posePitch_d", Degrees(robot.PitchAngle()));
    state.emplace_back("poseRoll_d", Degrees(robot.RollAngle()));
    state.emplace_back("poseYaw_d", Sanitize(-(robot.PoseAngle() * Math::kRadToDegNearest)));
    state.emplace_back("liftHeightPercentage", Sanitize(robot.LiftHeightFactor() * 100));
    state.emplace_back("headAngle_d", Degrees(robot.HeadAngle()));
    state.emplace_back("isPickedUp", robot.Status(RobotStatusFlag::IS_PICKED_UP));
}

/// The cube tapped most recently, the lower number on a tie; 0 before any tap.
int LastTappedCube(const std::array<int, 3>& framesSinceTapped) {
    int lastTapped = 0;
    // Starting at the limit means that a cube whose counter has reached it counts as not tapped.
    // With the limit above 30, counters of 30, 12 and 12 give cube 2, as the strict comparison
    // keeps the first of equals.
    int fewestFrames = BlockyardGame::kMaxFramesSinceCubeTapped;
    for (int cube = 1; cube <= BlockyardCubeNumbers::kCubeCount; ++cube) {
        if (framesSinceTapped[std::size_t(cube - 1)] < fewestFrames) {
            fewestFrames = framesSinceTapped[std::size_t(cube - 1)];
            lastTapped = cube;
        }
    }
    return lastTapped;
}

float CubeAngle(float degrees) {
    return Sanitize(BlockyardPageProtocol::Convert360AngleToMinus180To180(degrees));
}

JsonValue::Object CubeState(IRobot& robot, int cube, int framesSinceTapped) {
    const LightCubePtr light =
        robot.GetLightCubeWithObjectType(BlockyardCubeNumbers::kCubeTypes[std::size_t(cube - 1)]);
    JsonValue::Object entry;
    // The robot may not know this cube. Positions and angles are then zeros, and isValid tells the
    // page not to take them for a real place.
    if (light) {
        const QRectF rect = light->VizRect();
        // A cube last seen 4 frames ago still counts as visible, one last seen 5 frames ago does
        // not.
        entry = {{"pos", Vector(Mirrored(light->WorldPosition()))},
                 {"camPos", Vector(rect.center())},
                 {"isValid", true},
                 {"isVisible", light->NumVisionFramesSinceLastSeen() < kFramesInSight}};
    } else {
        entry = {{"pos", Vector(QVector3D())}, {"camPos", Vector(QPointF())}, {"isValid", false}, {"isVisible", false}};
    }
    entry.emplace_back("wasJustTapped", framesSinceTapped < BlockyardGame::kMaxFramesToReportCubeTap);
    entry.emplace_back("framesSinceTapped", framesSinceTapped);
    entry.emplace_back("pitch_d", light ? CubeAngle(light->PitchDegrees()) : 0.0f);
    entry.emplace_back("roll_d", light ? CubeAngle(light->RollDegrees()) : 0.0f);
    entry.emplace_back(
        "yaw_d", light ? Sanitize(-BlockyardPageProtocol::Convert360AngleToMinus180To180(light->YawDegrees())) : 0.0f);
    return entry;
}

JsonValue::Object FaceState(const FacePtr& face) {
    if (!face) {
        return {{"pos", Vector(QVector3D())},
                {"camPos", Vector(QPointF())},
                {"name", ""},
                {"isVisible", false},
                {"expression", ""}};
    }
    const auto expression = face->Expression();
    // Only anger and sadness need a minimum score: anger at 75 is "upset", at 74 "unknown", while
    // happiness is "happy" at any score. With no face at all the expression is empty instead.
    const bool upset =
        (expression == Vision::FacialExpression::Anger || expression == Vision::FacialExpression::Sadness) &&
        face->ExpressionScore() >= kUpsetExpressionScore;
    return {{"pos", Vector(Mirrored(face->WorldPosition()))},
            {"camPos", Vector(face->VizRect().center())},
            {"name", face->Name()},
            {"isVisible", face->NumVisionFramesSinceLastSeen() < kFramesInSight},
            {"expression", expression == Vision::FacialExpression::Happiness ? "happy"
                           : upset                                           ? "upset"
                                                                             : "unknown"}};
}

// The phone's orientation.

struct Angles {
    double pitch = 0, yaw = 0, roll = 0;
};

/// The attitude that the gyroscope gives, through its rotation matrix.
Angles GyroAngles(const QQuaternion& q) {
    Angles angles;
    const double x = q.x(), y = q.y(), z = q.z(), w = q.scalar();
    const double r00 = 1 - 2 * y * y - 2 * z * z, r10 = 2 * x * y + 2 * w * z, r11 = 1 - 2 * x * x - 2 * z * z;
    const double r12 = 2 * y * z - 2 * w * x, r20 = 2 * x * z - 2 * w * y, r21 = 2 * y * z + 2 * w * x;
    const double r22 = 1 - 2 * x * x - 2 * y * y;
    const double s = std::sqrt(r21 * r21 + r22 * r22);
    // Here r21 and r22 both vanish, so atan2 of them would return noise. Pitch and yaw then turn
    // about the same axis and cannot be told apart, so the yaw is fixed at 0 and the pitch is
    // taken from r11 and r12.
    if (s < 0.000001) { // Straight up or down, the pitch takes the whole turn.
        angles.pitch = std::atan2(r11, -r12);
        angles.yaw = 0;
    } else {
        angles.pitch = std::atan2(r22, r21);
        angles.yaw = std::atan2(r00, r10);
    }
    angles.roll = std::numbers::pi / 2 - std::atan2(s, -r20);
    if (angles.roll > std::numbers::pi)
        angles.roll -= 2 * std::numbers::pi;
    return angles;
}

/// The tilts that gravity alone tells, in g; the yaw stays 0.
Angles AccelerometerAngles(QVector3D acceleration) {
    Angles angles;
    const double ax = acceleration.x(), ay = acceleration.y(), az = acceleration.z();
    const double p = std::atan2(az, -ay);
    double r1 = std::atan2(ax, -(ay < 0 ? -1.0 : ay > 0 ? 1.0 : 0.0) * (std::abs(ay) + std::abs(az)));
    // Once the phone is tipped past a quarter turn, r1 is measured from the far side. This folds
    // it back and keeps its sign: 170 degrees becomes 10, and -170 becomes -10.
    if (std::abs(p) >= std::numbers::pi / 2)
        r1 = std::copysign(std::numbers::pi - std::abs(r1), r1 < 0 ? -1.0 : 1.0);
    const double r2 = std::atan2(ax, -ay);
    // The weight of the on-its-side reading: 0 up to 0.875 g along x, 0.5 at 0.925 and 1 from
    // 0.975 on. At 0.5 the pitch is halved and the roll lies midway between r1 and r2, so neither
    // jumps as the phone is turned.
    const double f = std::clamp((std::abs(ax) - kOnItsSideFrom_g) / kOnItsSideSpan_g, 0.0, 1.0);
    angles.pitch = p * f - p;
    angles.roll = r1 + (r2 - r1) * f;
    return angles;
}

} // namespace

// The world's state and the hat blocks.

float BlockyardPageProtocol::Convert360AngleToMinus180To180(float angle) {
    if (angle >= 0 && angle < 180)
        return angle;
    if (angle >= 180 && angle <= 360)
        return angle - 360;
    if ((angle >= -0.1f && angle < 0) || (angle > 360 && angle <= 360.1f))
        return 0;
    Lum::Error(angle < -0.1f ? "Blockyard.Convert360AngleToMinus180To180.TooSmall"
                             : "Blockyard.Convert360AngleToMinus180To180.TooBig",
               QString("inAngle: %1").arg(angle));
    return 0;
}

void BlockyardPageProtocol::SendWorldStateToWebView() {
    const RobotPtr robot = RobotEngineManager::Instance() ? RobotEngineManager::Instance()->CurrentRobot() : nullptr;
    if (!robot || !_game._WebView)
        return;
    JsonValue::Object state;
    AddRobotPose(state, *robot);
    state.emplace_back("lastTappedCube", LastTappedCube(framesSinceTapped));
    state.emplace_back("pos", Vector(Mirrored(robot->WorldPosition())));
    for (int cube = 1; cube <= BlockyardCubeNumbers::kCubeCount; ++cube)
        state.emplace_back(QString("cube%1").arg(cube),
                           CubeState(*robot, cube, framesSinceTapped[std::size_t(cube - 1)]));
    state.emplace_back("face", FaceState(InProgressScratchBlock::GetMostRecentlySeenFace()));
    JsonValue device;
    StoreDeviceOrientation(device);
    state.emplace_back("device", device);
    QString text = QString::fromUtf8(JsonValue(std::move(state)).ToText());
    // The JSON text goes inside a single-quoted script string. Backslashes must be doubled first:
    // the other way round, the backslash put before a quote would itself be doubled and the quote
    // would end the string.
    text.replace("\\", "\\\\").replace("'", "\\'");
    _game.EvaluateJS("window.setTumboState('" + text + "');");
}

// Runs on every state that is sent, as its verdict builds up over readings. On phones marked as
// inaccurate, an all-whole attitude such as (0, 0, 0, 1) rules the gyroscope out until a reading
// with a fraction arrives. From then on it counts as detected, and whole readings no longer change
// that.
bool BlockyardPageProtocol::UsesGyro(bool gyro, const QQuaternion& attitude) {
    using State = UnreliableOrientationDetectionState;
    if (!_game._DeviceGyroSupportReportingInaccurrate)
        return gyro;
    // Such a phone may give whole numbers in place of an attitude when it has no gyroscope.
    const auto whole = [](float v) { return std::abs(v - std::floor(v)) < std::numeric_limits<float>::denorm_min(); };
    const bool allWhole = whole(attitude.x()) && whole(attitude.y()) && whole(attitude.z()) && whole(attitude.scalar());
    if (unreliableOrientationDetectionState == State::NoInformation && gyro && allWhole) {
        unreliableOrientationDetectionState = State::GyroSeeminglyNonpresent;
        return false;
    }
    if (unreliableOrientationDetectionState == State::GyroSeeminglyNonpresent) {
        if (allWhole)
            return false;
        unreliableOrientationDetectionState = State::GyroDetected;
    }
    return gyro;
}

void BlockyardPageProtocol::StoreDeviceOrientation(JsonValue& device) {
    const MotionReading motion = Phone::Instance().Motion();
    const bool gyro = motion.hasGyroscope && Phone::Instance().Requests().gyroscopeEnabled;
    // All three angles stay 0 when neither sensor can be used. The yaw is also 0 with the
    // accelerometer, since gravity does not show which way the phone faces.
    Angles angles;
    if (UsesGyro(gyro, motion.attitude))
        angles = GyroAngles(motion.attitude);
    else if (motion.hasAccelerometer)
        angles = AccelerometerAngles(motion.acceleration);
    const double toDegrees = 180 / std::numbers::pi; // in double, as the angles are reckoned
    device = JsonValue::Object{{"pitch_d", Sanitize(angles.pitch * toDegrees)},
                               {"roll_d", Sanitize(angles.roll * toDegrees)},
                               {"yaw_d", Sanitize(angles.yaw * toDegrees)}};
}

void BlockyardPageProtocol::StartHats(const QString& event) {
    _game.EvaluateJS("window.Scratch.vm.runtime.startHats('" + event + "', null);");
}

// A cube hat may be set to one cube or to any cube, and a start reaches only hats whose
// CUBE_SELECT matches. Each event is therefore started twice, once with the cube's number and once
// with kAnyCubeId.
void BlockyardPageProtocol::StartCubeHats(const QString& event, int cube) {
    for (const int number : {cube, BlockyardGame::kAnyCubeId})
        _game.EvaluateJS(
            QString("window.Scratch.vm.runtime.startHats('%1', {CUBE_SELECT: \"%2\"});").arg(event).arg(number));
}

} // namespace Quor::Tumbo
