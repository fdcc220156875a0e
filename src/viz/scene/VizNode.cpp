/*
 * Composes each node's position, rotation and scale with those of its nearest `VizNode` ancestors,
 * by recursion on each call, so a moved parent needs no update of its children.
 */
#include "viz/scene/VizNode.h"

namespace Quor::Tumbo::Viz {

QMatrix4x4 VizNode::LocalMatrix() const {
    QMatrix4x4 matrix;
    // Each call multiplies on the right, so a point is scaled first, then rotated, then moved.
    matrix.translate(_localPosition);
    matrix.rotate(_localRotation);
    matrix.scale(_localScale);
    return matrix;
}

QMatrix4x4 VizNode::WorldMatrix() const {
    const VizNode* parent = ParentNode();
    return parent ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

QQuaternion VizNode::WorldRotation() const {
    const VizNode* parent = ParentNode();
    return parent ? parent->WorldRotation() * _localRotation : _localRotation;
}

void VizNode::SetWorldPosition(QVector3D position) {
    const VizNode* parent = ParentNode();
    _localPosition = parent ? parent->WorldMatrix().inverted().map(position) : position;
}

void VizNode::LookAlong(QVector3D direction, QVector3D up) {
    // A zero vector has no direction, so the rotation stays as it was.
    if (direction.lengthSquared() == 0)
        return;
    // fromDirection looks along +z; a node looks along its −z.
    const QQuaternion world = QQuaternion::fromDirection(-direction, up);
    const VizNode* parent = ParentNode();
    SetLocalRotation(parent ? parent->WorldRotation().inverted() * world : world);
}

VizNode* VizNode::ParentNode() const {
    // Plain items between two nodes are passed over and add no transform of their own.
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        if (auto* node = qobject_cast<VizNode*>(item))
            return node;
    return nullptr;
}

} // namespace Quor::Tumbo::Viz
