/*
 * Compares positions within tolerances, picks perpendiculars and isolates single Euler angles.
 * Heading comparisons take z from Rotations::EulerAngles and end in CalculateMinAngleBetween,
 * which handles the wrap at 360.
 */
#include "platform/math/VectorUtil.h"

#include "platform/core/Lum.h"
#include "platform/math/Rotations.h"
#include "platform/text/Format.h"

namespace Quor::Tumbo::VectorUtil {

QVector2D PerpendicularAlignedWith(QVector2D v, QVector2D align) {
    const QVector2D perpendicular = Perpendicular(v);
    // For v = (1, 0) the clockwise perpendicular is (0, -1); an align of (0, 1) gives a product of
    // -1 and flips it. When align is parallel to v or zero, the clockwise one is returned.
    return QVector2D::dotProduct(perpendicular, align) >= 0 ? perpendicular : -perpendicular;
}

bool IsNear(QVector2D a, QVector2D b, float distanceTolerance_mm) {
    return (a - b).lengthSquared() <= distanceTolerance_mm * distanceTolerance_mm;
}

bool IsNear(QVector3D a, QVector3D b, float distanceTolerance_mm) {
    return (a - b).lengthSquared() <= distanceTolerance_mm * distanceTolerance_mm;
}

bool IsNear(float a, float b, float threshold) {
    return std::abs(a - b) < threshold;
}

bool Approximately(QVector2D a, QVector2D b) {
    return Math::Approximately(a.x(), b.x()) && Math::Approximately(a.y(), b.y());
}

bool Approximately(QVector3D a, QVector3D b) {
    return Approximately(xy(a), xy(b)) && Math::Approximately(a.z(), b.z());
}

QQuaternion xRotation(const QQuaternion& q) {
    return Rotations::FromEuler(Rotations::EulerAngles(q).x(), 0, 0);
}

QQuaternion yRotation(const QQuaternion& q) {
    return Rotations::FromEuler(0, Rotations::EulerAngles(q).y(), 0);
}

QQuaternion zRotation(const QQuaternion& q) {
    // Where x is at 90 or 270 degrees, EulerAngles gives the whole turn to y, so this returns no
    // rotation.
    return Rotations::FromEuler(0, 0, Rotations::EulerAngles(q).z());
}

bool IsSimilarAngle(const QQuaternion& q, const QQuaternion& target, float angleTolerance_deg) {
    return IsSimilarAngle(Rotations::EulerAngles(q).z(), Rotations::EulerAngles(target).z(), angleTolerance_deg);
}

bool IsSimilarAngle(float rotation_deg, float targetRotation_deg, float angleTolerance_deg) {
    return CalculateMinAngleBetween(rotation_deg, targetRotation_deg) <= angleTolerance_deg;
}

float CalculateMinAngleBetween(float angle1, float angle2) {
    const float difference = std::abs(angle1 - angle2);
    if (difference > 360) {
        Lum::Error("TumboUtil", Format("CalculateMinAngleBetween: angle1 and angle2 are out of range [0,360)!"
                                       "  angle1: {0}  angle2: {1}",
                                       angle1, angle2));
        // Returned unfolded, so such a pair counts as similar only under a tolerance of more than
        // 360.
        return difference;
    }
    // For 350 and 10 the difference is 340, and the shorter way across zero is 20.
    return std::min(difference, 360 - difference);
}

} // namespace Quor::Tumbo::VectorUtil
