#pragma once

#include "viz/scene/VizViewport.h"

#include "platform/scene/SceneObject.h"
#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo::Viz {

/// Moves the view camera with the mouse over its rectangle: the primary button turns it in place, the secondary pans,
/// the wheel zooms. The 3-D view shows in its viewport only while the controls are active.
class VizCameraControls : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* resetButton MEMBER _ResetButton)
    Q_PROPERTY(Quor::Tumbo::Viz::VizViewport* viewport MEMBER _viewport REQUIRED)

public:
    static constexpr float _kDragScale = 0.001f;
    static constexpr float _kRotateScale = 0.2f;
    static constexpr float _kZoomScale = 0.1f;

    using SceneObject::SceneObject;

    void Reset();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void Pan(QPointF delta);
    void Rotate(QPointF delta);
    void Zoom(float scroll);
    void AdoptLabels(bool adopt);

    QQuickItem* _ResetButton = nullptr;
    VizViewport* _viewport = nullptr;
    QPointF _LastTouchCenter;
    /// 0 while no button is held, 1 for a drag that began inside the rectangle, −1 for one that began outside.
    int _LastTouchCount = 0;
};

} // namespace Quor::Tumbo::Viz
