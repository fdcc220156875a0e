#pragma once

#include "messages/shared/Geometry.h"
#include "standin/control/World.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quor::Tumbo::Standin {

inline constexpr float kPi = std::numbers::pi_v<float>;

/// Numbers from outside come through here, so that no NaN or infinity gets into the world.
inline float Limited(float value, float lowest, float highest) {
    return std::clamp(std::isnan(value) ? 0 : value, lowest, highest);
}

/// The same direction, between -π and π.
inline float Normalized(float angle) {
    return std::isfinite(angle) ? std::remainder(angle, 2 * kPi) : 0;
}

inline float Distance(const TablePose& from, const TablePose& to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

/// How far `from` has to turn to face `to`.
inline float Bearing(const TablePose& from, const TablePose& to) {
    return Normalized(std::atan2(to.y - from.y, to.x - from.x) - from.angle);
}

inline TablePose Ahead(const TablePose& pose, float distance) {
    return {pose.x + distance * std::cos(pose.angle), pose.y + distance * std::sin(pose.angle), pose.angle};
}

inline TablePose OnTable(const TablePose& pose) {
    return {Limited(pose.x, -kTableHalfWidth, kTableHalfWidth), Limited(pose.y, -kTableHalfDepth, kTableHalfDepth),
            Normalized(pose.angle)};
}

inline PoseStruct3d ToPose3d(const TablePose& pose, float z) {
    constexpr uint32_t kOriginId = 1;
    return {pose.x, pose.y, z, std::cos(pose.angle / 2), 0, 0, std::sin(pose.angle / 2), kOriginId};
}

} // namespace Quor::Tumbo::Standin
