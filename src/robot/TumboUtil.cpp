/*
 * Answers geometric questions about the robot and nearby objects, and converts head angles and
 * signal strengths. The distance tests drop the height, measure to the object's centre and add
 * half its width to the wanted edge distance. They compare squares, which spares a square root.
 */
#include "robot/TumboUtil.h"

#include "engine/localization/Localization.h"
#include "platform/math/VectorUtil.h"
#include "platform/text/Format.h"
#include "robot/model/RobotTypes.h"
#include "robot/pool/BlockPoolData.h"
#include "robot/world/ObservableObject.h"

namespace Quor::Tumbo::TumboUtil {

namespace {

float Squared(float value) {
    return value * value;
}

float SquaredGroundDistance(QVector3D from, const ObservableObject& object) {
    return VectorUtil::xy(object.WorldPosition() - from).lengthSquared();
}

// Half the x size stands in for the radius from every side, whichever way the object is turned.
float DistanceToCenter(const ObservableObject& object, float distanceToEdge) {
    return object.Size().x() / 2 + distanceToEdge;
}

} // namespace

// For an object 40 mm wide, a distance of 100 and a tolerance of 10, the centre must lie between
// 110 and 130 mm away, both ends excluded. The squares compared are 12100 and 16900.
bool ObjectEdgeWithinXYTolerance(QVector3D basePosition, const ObservableObject& obsObject, float desiredDistance_mm,
                                 float distanceTolerance_mm) {
    const float squaredDistance = SquaredGroundDistance(basePosition, obsObject);
    const float wanted = DistanceToCenter(obsObject, desiredDistance_mm);
    return Squared(wanted - distanceTolerance_mm) < squaredDistance &&
           squaredDistance < Squared(wanted + distanceTolerance_mm);
}

bool ObjectEdgeWithinXYDistance(QVector3D basePosition, const ObservableObject& obsObject, float desiredDistance_mm) {
    return SquaredGroundDistance(basePosition, obsObject) < Squared(DistanceToCenter(obsObject, desiredDistance_mm));
}

bool ObjectEdgeWithinXYDistance(QVector3D basePosition, const ObservableObject& obsObject, float desiredDistance_mm,
                                float& squaredDistance_out) {
    // Written whatever the result, so the caller can also use it when the object is too far away.
    squaredDistance_out = SquaredGroundDistance(basePosition, obsObject);
    return ObjectEdgeWithinXYDistance(basePosition, obsObject, desiredDistance_mm);
}

bool PointWithinXYAngleTolerance(QVector3D basePosition, QVector3D targetPosition, float baseDirection_deg,
                                 float angleTolerance_deg) {
    const QVector3D toTarget = targetPosition - basePosition;
    // Wrapping makes the turn run from 0 up to 360, and the smaller way round is then used. With a
    // base direction of 170 and a target at -170, the difference of -340 becomes 20, so the target
    // is 20 degrees off.
    const float turn = Math::Repeat(std::atan2(toTarget.y(), toTarget.x()) * Math::kRadToDeg - baseDirection_deg, 360);
    return std::min(turn, 360 - turn) <= angleTolerance_deg;
}

float HeadAngleFactorToRadians(float angleFactor, bool useExactAngle) {
    if (useExactAngle)
        return angleFactor;
    // The sign picks the limit and the size scales it: -0.5 gives half of kMinHeadAngle, and 3 is
    // clamped to the whole of kMaxHeadAngle. An exact angle is returned above without a clamp.
    return Math::Clamp01(std::abs(angleFactor)) * (angleFactor >= 0 ? kMaxHeadAngle : kMinHeadAngle);
}

QString GetStrengthFromRSSI(const BlockPoolData& data) {
    // A lower value means a stronger signal: 50 is great, 51 and 100 are good, 101 is weak.
    const char* strength = data.RSSI() < 51    ? "settings.cubeStrength.great"
                           : data.RSSI() < 101 ? "settings.cubeStrength.good"
                                               : "settings.cubeStrength.weak";
    return Format("{0}: {1}", Localization::Get("settings.cubeStrength.strength"), Localization::Get(strength));
}

} // namespace Quor::Tumbo::TumboUtil
