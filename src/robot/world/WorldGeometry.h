#pragma once

// The engine's poses and rectangles in the app's own types, and the axes of everything in the robot's world.

#include "messages/shared/Geometry.h"

#include <QQuaternion>
#include <QRectF>
#include <QVector3D>

#include <cmath>

namespace Quor::Tumbo::WorldGeometry {

inline constexpr QVector3D kForward{1, 0, 0};
inline constexpr QVector3D kRight{0, -1, 0};
inline constexpr QVector3D kUp{0, 0, 1};

inline constexpr float kQuarterTurn = 1.5707964f;
/// The edge of a cube, in millimetres.
inline constexpr float kCubeSize = 44;

inline QVector3D PositionOf(const PoseStruct3d& pose) {
    return {pose.x(), pose.y(), pose.z()};
}

inline QQuaternion RotationOf(const PoseStruct3d& pose) {
    return {pose.q0(), pose.q1(), pose.q2(), pose.q3()};
}

inline PoseStruct3d ToPose(QVector3D position, QQuaternion rotation, std::uint32_t originID = 0) {
    return {position.x(), position.y(), position.z(), rotation.scalar(),
            rotation.x(), rotation.y(), rotation.z(), originID};
}

inline QRectF ToRect(const PlixRect& rect) {
    return {rect.x_topLeft(), rect.y_topLeft(), rect.width(), rect.height()};
}

/// The rotation about z: counter-clockwise when seen from above.
inline QQuaternion Heading(float angle_rad) {
    return {std::cos(angle_rad / 2), 0, 0, std::sin(angle_rad / 2)};
}

} // namespace Quor::Tumbo::WorldGeometry
