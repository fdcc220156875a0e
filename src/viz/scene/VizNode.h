#pragma once

#include "platform/scene/SceneObject.h"

#include <QMatrix4x4>
#include <QQuaternion>
#include <QVector3D>

namespace Quor::Tumbo::Viz {

/// A place in the visualization's 3-D scene: a position, a rotation and a uniform scale relative to the nearest
/// ancestor that is a node too. It draws nothing on the canvas; a viewport projects what hangs below it.
class VizNode : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVector3D localPosition READ LocalPosition WRITE SetLocalPosition)
    Q_PROPERTY(QQuaternion localRotation READ LocalRotation WRITE SetLocalRotation)
    Q_PROPERTY(float localScale READ LocalScale WRITE SetLocalScale)

public:
    using SceneObject::SceneObject;

    QVector3D LocalPosition() const { return _localPosition; }
    void SetLocalPosition(QVector3D position) { _localPosition = position; }
    QQuaternion LocalRotation() const { return _localRotation; }
    /// Kept as a rotation: a zero quaternion is none.
    void SetLocalRotation(QQuaternion rotation) {
        _localRotation = rotation.lengthSquared() > 0 ? rotation.normalized() : QQuaternion();
    }
    float LocalScale() const { return _localScale; }
    void SetLocalScale(float scale) { _localScale = scale; }

    QMatrix4x4 LocalMatrix() const;
    /// From this node's own frame to the scene's.
    QMatrix4x4 WorldMatrix() const;
    QQuaternion WorldRotation() const;
    QVector3D WorldPosition() const { return WorldMatrix().map(QVector3D()); }
    void SetWorldPosition(QVector3D position);

    /// The node's axes in the scene: x to its right, y up, and forward along its −z.
    QVector3D Right() const { return WorldRotation().rotatedVector({1, 0, 0}); }
    QVector3D Up() const { return WorldRotation().rotatedVector({0, 1, 0}); }
    QVector3D Forward() const { return WorldRotation().rotatedVector({0, 0, -1}); }
    /// Turns the node so that it looks along `direction`, keeping `up` as near its own up as it can.
    void LookAlong(QVector3D direction, QVector3D up = {0, 1, 0});

    /// The nearest ancestor that is a node, if any.
    VizNode* ParentNode() const;

private:
    QVector3D _localPosition;
    QQuaternion _localRotation;
    float _localScale = 1;
};

} // namespace Quor::Tumbo::Viz
