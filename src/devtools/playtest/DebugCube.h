#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "robot/model/RobotTypes.h"

#include <QQmlListProperty>

namespace Quor::Tumbo {

class Light;

/// A simulated cube on the screen: it shows the lights that the app gives the cube, and a tap on it is a tap of the
/// cube.
class DebugCube : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* tapButton MEMBER _tapButton REQUIRED)
    /// One item per light, in light order; each takes its light's colour.
    Q_PROPERTY(QQmlListProperty<QQuickItem> lights READ LightList)
    Q_PROPERTY(int defaultTapTime MEMBER _defaultTapTime)
    Q_PROPERTY(int defaultTapPos MEMBER _defaultTapPos)
    Q_PROPERTY(int defaultTapNeg MEMBER _defaultTapNeg)

public:
    void Initialize(LightCubePtr cube);
    const LightCubePtr& Cube() const { return _cube; }

    /// What a light shows at a moment of the UTC clock, in milliseconds.
    static Color ColorAt(const Light& light, std::uint64_t utcMilliseconds);

protected:
    void Start() override;

private:
    void Update() override;
    void HandleTap();
    QQmlListProperty<QQuickItem> LightList() { return {this, &_lights}; }

    QQuickItem* _tapButton = nullptr;
    QList<QQuickItem*> _lights;
    int _defaultTapTime = 0;
    int _defaultTapPos = 50;
    int _defaultTapNeg = -50;
    LightCubePtr _cube;
};

} // namespace Quor::Tumbo
