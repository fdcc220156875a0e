#include "viz/screens/RobotCameraDebugDrawer.h"

#include "viz/manager/VizManager.h"

namespace Quor::Tumbo::Viz {

void RobotCameraDebugDrawer::Start() {
    VizManager::SetEnabled(true);
}

void RobotCameraDebugDrawer::OnPaneDestroyed() {
    if (HasStarted())
        VizManager::SetEnabled(false);
}

void RobotCameraDebugDrawer::Update() {
    if (_Initialized)
        return;
    const VizManager* view = VizManager::Instance();
    if (!view || !view->RobotCameraImage() || !view->RobotCameraOverlay())
        return;
    // Both are refilled in place for every image, so binding them once is enough.
    _CameraImage->SetTexture(view->RobotCameraImage().get());
    _OverlayImage->SetTexture(view->RobotCameraOverlay().get());
    _Initialized = true;
    emit initializedChanged();
}

} // namespace Quor::Tumbo::Viz
