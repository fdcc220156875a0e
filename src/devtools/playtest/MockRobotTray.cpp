/*
 * Keeps one current tray and gives a simulated robot three fresh light cubes, each paired with an
 * on-screen widget when the template yields one. The current tray is held through a QPointer in a
 * runtime service, so a deleted tray reads as null.
 */
#include "devtools/playtest/MockRobotTray.h"

#include "devtools/playtest/DebugCube.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"
#include "robot/mock/MockLightCubeUtil.h"
#include "robot/mock/MockRobot.h"
#include "robot/world/LightCube.h"

namespace Quor::Tumbo {
namespace {

struct Statics {
    QPointer<MockRobotTray> instance;
};

Statics& Shared() {
    return Runtime::Service<Statics>();
}

constexpr std::array<ObjectType, 3> kCubeTypes{ObjectType::Block_LIGHTCUBE1, ObjectType::Block_LIGHTCUBE2,
                                               ObjectType::Block_LIGHTCUBE3};

} // namespace

MockRobotTray* MockRobotTray::Instance() {
    return Shared().instance;
}

void MockRobotTray::Awake() {
    // The self check keeps a repeated Awake from destroying the tray that is already current.
    if (Shared().instance && Shared().instance != this)
        Destroy(Shared().instance);
    Shared().instance = this;
}

void MockRobotTray::Initialize(MockRobot& robot) {
    LightCubeMap& cubes = robot.Facts().lightCubes;
    cubes.clear();
    for (std::size_t i = 0; i < kCubeTypes.size(); ++i) {
        // Ids start at one: index 0 gives id 1 with Block_LIGHTCUBE1, index 2 gives id 3 with
        // Block_LIGHTCUBE3.
        const int id = int(i) + 1;
        auto cube = std::make_shared<LightCube>(id, 0, ObjectFamily::LightCube, kCubeTypes[i]);
        auto* widget = Scene::Instantiate<DebugCube>(Template(_debugCubeTemplate), _cubeTray);
        if (widget) {
            widget->setObjectName("debug_cube_" + QString::number(id));
            widget->Initialize(cube);
            _spawnedCubes[id] = widget;
        }
        cubes[id] = cube;
        MockLightCubeUtil::MakeActiveAndVisible(*cube, true);
    }
}

} // namespace Quor::Tumbo
