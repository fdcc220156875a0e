#pragma once

// Cubes for tests that have no engine to report them.

#include "robot/mock/MockLightCubeUtil.h"
#include "robot/world/LightCube.h"

#include <gmock/gmock.h>

namespace Quor::Tumbo::Testing {

/// Cube 1, 2 or 3, not yet seen.
inline LightCubePtr MakeCube(int id) {
    return std::make_shared<LightCube>(id, 0xAB0 + id, ObjectFamily::LightCube, ObjectType(id));
}

inline LightCubePtr MakeCube(int id, QVector3D seenAt) {
    LightCubePtr cube = MakeCube(id);
    MockLightCubeUtil::SetPosition(*cube, seenAt);
    return cube;
}

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << "is at " << arg.x() << ", " << arg.y() << ", " << arg.z();
    return arg.distanceToPoint(QVector3D(x, y, z)) < 0.001f;
}

} // namespace Quor::Tumbo::Testing
