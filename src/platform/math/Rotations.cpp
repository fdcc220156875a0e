/*
 * Converts between quaternions and Euler angles and reads headings from them. The angles are
 * computed in double, and a zero norm is caught before it could be divided by.
 */
#include "platform/math/Rotations.h"

#include <cmath>
#include <numbers>

namespace Quor::Tumbo::Rotations {
namespace {

// Moves negative angles up a turn: -90 becomes 270, while -0.001 stays.
float WrappedDegrees(double radians) {
    constexpr float kRoundingError_deg = 0.005729578f;
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    return degrees < -kRoundingError_deg ? degrees + 360 : degrees;
}

} // namespace

QQuaternion FromEuler(float x_deg, float y_deg, float z_deg) {
    return QQuaternion::fromEulerAngles(x_deg, y_deg, z_deg);
}

QVector3D EulerAngles(const QQuaternion& rotation) {
    const double w = rotation.scalar(), x = rotation.x(), y = rotation.y(), z = rotation.z();
    const double norm = w * w + x * x + y * y + z * z;
    if (norm == 0)
        return {};

    // Dividing by the norm lets quaternions of other than unit length give the same angles.
    const double sinX = 2 * (w * x - y * z) / norm;
    // This branch also keeps a sine rounded to just above 1 away from asin, which would return
    // not-a-number.
    if (std::abs(sinX) > 1 - 1e-9) {
        // The y and z axes coincide here, so the whole turn is given to y.
        const double aboutY = std::atan2(2 * (w * y - x * z), norm - 2 * (y * y + z * z));
        return {sinX > 0 ? 90.0f : 270.0f, WrappedDegrees(aboutY), 0};
    }
    return {WrappedDegrees(std::asin(sinX)),
            WrappedDegrees(std::atan2(2 * (x * z + w * y), norm - 2 * (x * x + y * y))),
            WrappedDegrees(std::atan2(2 * (x * y + w * z), norm - 2 * (x * x + z * z)))};
}

QVector3D Rotate(const QQuaternion& rotation, const QVector3D& vector) {
    return rotation.isNull() ? vector : rotation.rotatedVector(vector);
}

QQuaternion AboutZ(float angle_rad) {
    return QQuaternion(std::cos(angle_rad / 2), 0, 0, std::sin(angle_rad / 2));
}

float Yaw_rad(const QQuaternion& rotation) {
    const double w = rotation.scalar(), x = rotation.x(), y = rotation.y(), z = rotation.z();
    if (w * w + x * x + y * y + z * z == 0)
        return 0;
    // This is where the turned x axis points on the ground, so with a tilt it can differ from the
    // z of EulerAngles. Both arguments scale with the norm, so no division is needed.
    return static_cast<float>(std::atan2(2 * (x * y + w * z), w * w + x * x - y * y - z * z));
}

} // namespace Quor::Tumbo::Rotations
