#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "viz/scene/VizCamera.h"

#include <QPointer>

namespace Quor::Tumbo::Viz {

/// A text that floats over a point of the 3-D scene, on a canvas that lies over the viewport.
class VizLabel : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* label MEMBER _label REQUIRED)

public:
    using SceneObject::SceneObject;

    QString Text() const;
    void SetText(const QString& text);
    Color GetColor() const;
    void SetColor(Color color);

    void Initialize(const QString& name, VizCamera* vizCam, VizNode* vizScene);
    /// In the frame of the scene root.
    void SetPosition(QVector3D position) { _vizPosition = position; }
    QVector3D Position() const { return _vizPosition; }

private:
    void LateUpdate() override;

    QQuickItem* _label = nullptr;
    QPointer<VizCamera> _vizCamera;
    QPointer<VizNode> _vizScene;
    QVector3D _vizPosition;
};

} // namespace Quor::Tumbo::Viz
