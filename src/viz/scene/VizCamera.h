#pragma once

#include "viz/scene/VizNode.h"

namespace Quor::Tumbo::Viz {

/// The eye through which a viewport shows the scene: a perspective along its forward axis.
class VizCamera : public VizNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool cameraEnabled READ IsCameraEnabled WRITE SetCameraEnabled NOTIFY cameraEnabledChanged)
    Q_PROPERTY(float fieldOfView MEMBER _fieldOfView)
    Q_PROPERTY(float nearClip MEMBER _nearClip)

public:
    using VizNode::VizNode;

    /// A disabled camera renders nothing.
    bool IsCameraEnabled() const { return _cameraEnabled; }
    void SetCameraEnabled(bool isEnabled);

    /// Width over height of the viewport that shows it.
    float Aspect() const { return _aspect; }
    void SetAspect(float aspect) { _aspect = aspect > 0 ? aspect : 1; }
    float NearClip() const { return _nearClip; }

    /// From the scene to the camera's clip space.
    QMatrix4x4 ViewProjection() const;
    /// A point of the scene in the viewport: x and y from 0 to 1, y up, and z its distance ahead of the camera.
    QVector3D WorldToViewportPoint(QVector3D world) const;

signals:
    void cameraEnabledChanged();

private:
    bool _cameraEnabled = false;
    float _fieldOfView = 60; ///< vertical, in degrees
    float _nearClip = 1;
    float _aspect = 1;
};

} // namespace Quor::Tumbo::Viz
