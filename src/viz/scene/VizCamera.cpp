/*
 * Projects scene points through the inverse of the node's world matrix and then the perspective,
 * both computed afresh on each call.
 */
#include "viz/scene/VizCamera.h"

namespace Quor::Tumbo::Viz {
namespace {

constexpr float kFarClip = 1e6f;

} // namespace

void VizCamera::SetCameraEnabled(bool isEnabled) {
    if (std::exchange(_cameraEnabled, isEnabled) != isEnabled)
        emit cameraEnabledChanged();
}

QMatrix4x4 VizCamera::ViewProjection() const {
    QMatrix4x4 projection;
    projection.perspective(_fieldOfView, _aspect, _nearClip, kFarClip);
    return projection * WorldMatrix().inverted();
}

QVector3D VizCamera::WorldToViewportPoint(QVector3D world) const {
    const QVector4D clip = ViewProjection() * QVector4D(world, 1);
    const float depth = clip.w();
    // A point level with the camera cannot be divided by w, so it gets the viewport's centre and
    // depth 0.
    if (std::abs(depth) < 1e-12f)
        return {0.5f, 0.5f, 0};
    return {(clip.x() / depth + 1) / 2, (clip.y() / depth + 1) / 2, depth};
}

} // namespace Quor::Tumbo::Viz
