/*
 * Draws nothing itself: it passes text, visibility, colours and size on to the items that its
 * template supplies. These pointers are used unchecked, so every one must be set before the first
 * call.
 */
#include "games/drone/DroneModeCameraReticle.h"

#include "platform/scene/Coordinates.h"
#include "ui/images/TumboImage.h"
#include "ui/text/QuorTextLegacy.h"

namespace Quor::Tumbo {

QString DroneModeCameraReticle::ReticleLabel() const {
    return _reticleLabel->Text();
}

void DroneModeCameraReticle::SetReticleLabel(const QString& text) {
    _reticleLabel->SetText(text);
}

void DroneModeCameraReticle::ShowReticleLabelText(bool show) {
    _reticleLabel->setVisible(show);
}

void DroneModeCameraReticle::SetColor(Color fill, Color stroke) {
    _reticleStrokeFill->SetColor(fill);
    _reticleStrokeImage->SetColor(stroke);
}

Color DroneModeCameraReticle::FillColor() const {
    return _reticleStrokeFill->GetColor();
}

// The local y axis points up, so half the height is negated to put the frame's middle below the
// corner: 80 by 40 gives (40, -20).
void DroneModeCameraReticle::SetImageSize(float width, float height) {
    _reticleContainer->setSize({width, height});
    SetLocalPosition(_reticleContainer, {width / 2, -height / 2});
}

QSizeF DroneModeCameraReticle::ImageSize() const {
    return _reticleContainer->size();
}

// The rectangle starts at the container's own origin, since the mapping already adds its position.
QRectF DroneModeCameraReticle::FrameIn(const QQuickItem* item) const {
    return _reticleContainer->mapRectToItem(item, QRectF({}, _reticleContainer->size()));
}

} // namespace Quor::Tumbo
