#pragma once

#include <QQuaternion>
#include <QVector3D>

/// Euler angles as the whole app reads them: degrees, applied about z, then x, then y. The all-zero quaternion of an
/// object that has never been seen counts as no rotation.
namespace Quor::Tumbo::Rotations {

QQuaternion FromEuler(float x_deg, float y_deg, float z_deg);

/// The angles about x (roll), y (pitch) and z (yaw), each in [0, 360). A rounding error just below zero is left as it
/// is, so that "straight ahead" does not flicker between 0 and 360.
QVector3D EulerAngles(const QQuaternion& rotation);

QVector3D Rotate(const QQuaternion& rotation, const QVector3D& vector);

/// A turn about the vertical axis, as a heading on the ground is.
QQuaternion AboutZ(float angle_rad);
/// The heading of a rotation: its angle about z, in radians in (-π, π].
float Yaw_rad(const QQuaternion& rotation);

} // namespace Quor::Tumbo::Rotations
