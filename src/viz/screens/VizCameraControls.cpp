/*
 * Turns the mouse state polled in each Update into camera movements, then lets the viewport
 * repaint if something changed. Enabling hands the view's scene, camera and label canvas to the
 * viewport, and disabling switches the camera off and gives the labels back. The view can be
 * absent, so the entry points check for it, while Pan, Rotate, Zoom and AdoptLabels rely on their
 * callers having done so.
 */
#include "viz/screens/VizCameraControls.h"

#include "platform/input/Input.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/Scene.h"
#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Viz {
namespace {

bool AboutZero(float value) {
    return std::abs(value) < 1e-6f;
}

/// How far the camera moves for a step of the pointer grows with its height, so that the view feels the same near
/// the floor and far above it.
float HeightScale(const VizCamera& camera) {
    // The lower bound of 10 keeps the camera movable at or below the floor, where the height alone
    // would give no step or a reversed one.
    return std::max(camera.LocalPosition().y(), 10.f);
}

} // namespace

void VizCameraControls::Awake() {
    if (_ResetButton)
        PlainButton(_ResetButton).OnClick({this, &VizCameraControls::Reset});
}

void VizCameraControls::Reset() {
    if (VizManager* view = VizManager::Instance())
        view->ResetCamera();
}

void VizCameraControls::OnEnable() {
    VizManager* view = VizManager::Instance();
    if (!view)
        return;
    view->Camera()->SetCameraEnabled(true);
    _viewport->Show(view->SceneRoot(), view->Camera());
    AdoptLabels(true);
}

void VizCameraControls::OnDisable() {
    VizManager* view = VizManager::Instance();
    if (!view)
        return;
    view->Camera()->SetCameraEnabled(false);
    AdoptLabels(false);
}

/// The labels float over the viewport while it shows the scene, and wait hidden in the view otherwise.
void VizCameraControls::AdoptLabels(bool adopt) {
    // Used without a check, because OnEnable and OnDisable return early when there is no view.
    VizManager* view = VizManager::Instance();
    QQuickItem* canvas = view->LabelCanvas();
    if (!canvas)
        return;
    Scene::Reparent(canvas, adopt ? static_cast<QQuickItem*>(_viewport) : view);
    canvas->setPosition({});
    canvas->setSize(adopt ? _viewport->size() : QSizeF());
    canvas->setVisible(adopt);
}

void VizCameraControls::Update() {
    VizManager* view = VizManager::Instance();
    if (!view)
        return;
    const bool primary = Input::IsMouseButtonDown(Qt::LeftButton);
    const bool secondary = Input::IsMouseButtonDown(Qt::RightButton);
    const QPointF p = Input::PointerPositionIn(this);
    if (primary || secondary) {
        // The first frame of a press only decides whether the drag counts. A press that began
        // outside stays ignored until all buttons are up, even if the pointer enters the
        // rectangle.
        if (_LastTouchCount == 0) {
            const QRectF rect = LocalRect(this);
            const bool inside =
                rect.left() <= p.x() && p.x() < rect.right() && rect.top() <= p.y() && p.y() < rect.bottom();
            _LastTouchCount = inside ? 1 : -1;
        } else if (_LastTouchCount == 1) {
            const QPointF delta = _LastTouchCenter - p;
            // With both buttons held, the drag pans.
            secondary ? Pan(delta) : Rotate(delta);
        }
    } else {
        _LastTouchCount = 0;
    }
    // Kept up to date in every frame, so that a drag starts from where the button went down and
    // not from an older position.
    _LastTouchCenter = p;
    Zoom(Input::ScrollDelta());
    if (QQuickItem* canvas = view->LabelCanvas(); canvas && canvas->parentItem() == _viewport)
        canvas->setSize(_viewport->size());
    // Comes last, so that the comparison sees the camera as this frame's input left it.
    _viewport->Refresh(view->Revision());
}

void VizCameraControls::Pan(QPointF delta) {
    VizCamera& camera = *VizManager::Instance()->Camera();
    // At height 200, a drag of 10 to the right moves the camera 10 × 200 × 0.001 = 2 units to its
    // left, and the scene follows the pointer.
    const float k = HeightScale(camera) * _kDragScale;
    camera.SetWorldPosition(camera.WorldPosition() + camera.Right() * float(delta.x()) * k +
                            camera.Up() * float(delta.y()) * k);
}

void VizCameraControls::Rotate(QPointF delta) {
    VizCamera& camera = *VizManager::Instance()->Camera();
    const float yaw = float(-delta.x()) * _kRotateScale;
    const QVector3D forward = camera.Forward();
    // Looking straight up or down, a turn about the vertical axis leaves the forward vector as it
    // is, so LookAlong would not turn the view. The camera rolls about its own z axis instead.
    if (AboutZero(forward.x()) && AboutZero(forward.z()))
        camera.SetLocalRotation(camera.LocalRotation() * QQuaternion::fromAxisAndAngle(0, 0, 1, yaw));
    else
        camera.LookAlong(QQuaternion::fromAxisAndAngle(0, 1, 0, yaw).rotatedVector(forward));

    // Taken after the yaw, so that undoing the pitch below keeps the sideways turn.
    const QQuaternion before = camera.LocalRotation();
    const bool wasUpright = camera.Up().y() > 0;
    camera.SetLocalRotation(before * QQuaternion::fromAxisAndAngle(1, 0, 0, float(delta.y()) * _kRotateScale));
    // A change of sign means that the pitch went past the vertical and would put the camera upside
    // down. That step is dropped whole, not shortened to the limit.
    if ((camera.Up().y() > 0) != wasUpright)
        camera.SetLocalRotation(before);
}

void VizCameraControls::Zoom(float scroll) {
    if (scroll == 0)
        return;
    VizCamera& camera = *VizManager::Instance()->Camera();
    // One unit of scroll at height 200 moves the camera 1 × 0.1 × 200 = 20 units along its view.
    camera.SetWorldPosition(camera.WorldPosition() + camera.Forward() * scroll * _kZoomScale * HeightScale(camera));
}

} // namespace Quor::Tumbo::Viz
