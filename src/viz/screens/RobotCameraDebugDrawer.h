#pragma once

#include "platform/graphics/TextureView.h"
#include "ui/plain/DebugPane.h"

namespace Quor::Tumbo::Viz {

/// Shows the robot's camera image with the engine's overlay over it, and holds the view while it exists.
class RobotCameraDebugDrawer : public DebugPane {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TextureView* cameraImage MEMBER _CameraImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TextureView* overlayImage MEMBER _OverlayImage REQUIRED)
    Q_PROPERTY(bool initialized READ IsInitialized NOTIFY initializedChanged)

public:
    using DebugPane::DebugPane;

    /// Once both pictures are bound; they stay bound.
    bool IsInitialized() const { return _Initialized; }

signals:
    void initializedChanged();

protected:
    void Start() override;
    void OnPaneDestroyed() override;

private:
    void Update() override;

    TextureView* _CameraImage = nullptr;
    TextureView* _OverlayImage = nullptr;
    bool _Initialized = false;
};

} // namespace Quor::Tumbo::Viz
