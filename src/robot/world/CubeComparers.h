#pragma once

#include "robot/model/RobotTypes.h"

#include <vector>

namespace Quor::Tumbo {

/// Orders cubes from the robot's right to its left.
class BlockToTumboPositionComparer {
public:
    explicit BlockToTumboPositionComparer(RobotPtr robot) : _robot(std::move(robot)) {}

    /// -1 when `a` is further to the right, 1 when `b` is, otherwise 0.
    int Compare(const LightCube& a, const LightCube& b) const;
    void Sort(std::vector<LightCubePtr>& cubes) const;

private:
    RobotPtr _robot;
};

/// The same order for cubes that are given by id.
class BlockToTumboPositionComparerByID {
public:
    explicit BlockToTumboPositionComparerByID(RobotPtr robot) : _robot(std::move(robot)) {}

    /// An id that is no connected cube equals every other. That is no order for `std::sort`: use `Sort`.
    int Compare(int a, int b) const;
    /// Ids that are no connected cubes keep their places.
    void Sort(std::vector<int>& cubeIDs) const;

private:
    RobotPtr _robot;
};

} // namespace Quor::Tumbo
