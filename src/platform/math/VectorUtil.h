#pragma once

#include "platform/math/Math.h"

#include <QQuaternion>
#include <QVector2D>
#include <QVector3D>
#include <ranges>

/// Tests and conversions on positions and headings. In the robot's world x and y span the ground and z points up.
namespace Quor::Tumbo::VectorUtil {

constexpr QVector3D x0y(QVector2D v) {
    return {v.x(), 0, v.y()};
}
constexpr QVector2D xz(QVector3D v) {
    return {v.x(), v.z()};
}
constexpr QVector3D xy0(QVector3D v) {
    return {v.x(), v.y(), 0};
}
constexpr QVector2D xy(QVector3D v) {
    return {v.x(), v.y()};
}

/// `v` turned a quarter clockwise.
constexpr QVector2D Perpendicular(QVector2D v) {
    return {v.y(), -v.x()};
}

/// The one of the two perpendiculars of `v` that points to the side of `align`.
QVector2D PerpendicularAlignedWith(QVector2D v, QVector2D align);

bool IsNear(QVector2D a, QVector2D b, float distanceTolerance_mm);
bool IsNear(QVector3D a, QVector3D b, float distanceTolerance_mm);
/// Unlike the vector forms, this one is false at exactly the threshold.
bool IsNear(float a, float b, float threshold);

/// The mean of 2-D or 3-D vectors; the zero vector when there are none.
template <std::ranges::input_range Vectors>
auto Average(Vectors&& vectors) {
    std::ranges::range_value_t<Vectors> sum;
    int count = 0;
    for (const auto& vector : vectors) {
        sum += vector;
        ++count;
    }
    return count > 0 ? sum / static_cast<float>(count) : sum;
}

constexpr QVector2D Midpoint(QVector2D a, QVector2D b) {
    return (a + b) * 0.5f;
}
constexpr QVector3D Midpoint(QVector3D a, QVector3D b) {
    return (a + b) * 0.5f;
}

bool Approximately(QVector2D a, QVector2D b);
bool Approximately(QVector3D a, QVector3D b);

/// The rotation made of just one of the Euler angles of `q`.
QQuaternion xRotation(const QQuaternion& q);
QQuaternion yRotation(const QQuaternion& q);
QQuaternion zRotation(const QQuaternion& q);

/// Compares headings, that is the angles about z.
bool IsSimilarAngle(const QQuaternion& q, const QQuaternion& target, float angleTolerance_deg);
bool IsSimilarAngle(float rotation_deg, float targetRotation_deg, float angleTolerance_deg);

/// The shorter way round between two angles in [0, 360). Angles further apart than a turn are logged as an error.
float CalculateMinAngleBetween(float angle1, float angle2);

} // namespace Quor::Tumbo::VectorUtil
