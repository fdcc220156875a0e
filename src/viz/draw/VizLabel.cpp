/*
 * Passes text and colour through to a QML item's properties and, on each late update, re-anchors
 * the label where the camera sees its scene point.
 */
#include "viz/draw/VizLabel.h"

#include "platform/scene/Coordinates.h"

namespace Quor::Tumbo::Viz {

QString VizLabel::Text() const {
    return _label->property("text").toString();
}

void VizLabel::SetText(const QString& text) {
    _label->setProperty("text", text);
}

Color VizLabel::GetColor() const {
    return _label->property("color").value<QColor>();
}

void VizLabel::SetColor(Color color) {
    _label->setProperty("color", QColor(color));
}

void VizLabel::Initialize(const QString& name, VizCamera* vizCam, VizNode* vizScene) {
    setObjectName(name);
    _vizCamera = vizCam;
    _vizScene = vizScene;
}

void VizLabel::LateUpdate() {
    // Null before Initialize and after either object is destroyed; the label then keeps its last
    // anchor.
    if (!_vizCamera || !_vizScene)
        return;
    const QVector3D point = _vizCamera->WorldToViewportPoint(_vizScene->WorldMatrix().map(_vizPosition));
    SetAnchorFraction(this, point.toPointF());
}

} // namespace Quor::Tumbo::Viz
