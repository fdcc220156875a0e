#pragma once

#include "platform/scene/SceneObject.h"

#include <QQmlComponent>

#include <map>

namespace Quor::Tumbo {

class DebugCube;
class MockRobot;

/// Three simulated cubes on the screen for the app's own simulated robot. The newest tray replaces any other.
class MockRobotTray : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* debugCubeTemplate MEMBER _debugCubeTemplate REQUIRED)
    Q_PROPERTY(QQuickItem* cubeTray MEMBER _cubeTray REQUIRED)

public:
    /// The newest tray; null without one. While a tray exists, a cube very close to the robot still counts for a game.
    static MockRobotTray* Instance();

    /// Gives the robot three new cubes, one widget each.
    void Initialize(MockRobot& robot);
    const std::map<int, QPointer<DebugCube>>& SpawnedCubes() const { return _spawnedCubes; }

protected:
    void Awake() override;

private:
    QQmlComponent* _debugCubeTemplate = nullptr;
    QQuickItem* _cubeTray = nullptr;
    std::map<int, QPointer<DebugCube>> _spawnedCubes;
};

} // namespace Quor::Tumbo
