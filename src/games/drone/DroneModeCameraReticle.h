#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"

Q_MOC_INCLUDE("ui/images/TumboImage.h")
Q_MOC_INCLUDE("ui/text/QuorTextLegacy.h")

namespace Quor::Tumbo {

class QuorTextLegacy;
class TumboImage;

/// The framed mark over one thing that the robot sees in its camera picture. Its own position is the thing's top left
/// corner; the frame is centred in the rectangle below and to the right of it.
class DroneModeCameraReticle : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* reticleContainer MEMBER _reticleContainer REQUIRED)
    Q_PROPERTY(Quor::Tumbo::QuorTextLegacy* reticleLabel MEMBER _reticleLabel REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* reticleStrokeImage MEMBER _reticleStrokeImage REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboImage* reticleStrokeFill MEMBER _reticleStrokeFill REQUIRED)

public:
    QString ReticleLabel() const;
    void SetReticleLabel(const QString& text);
    void ShowReticleLabelText(bool show);
    void SetColor(Color fill, Color stroke);
    /// In screen units.
    void SetImageSize(float width, float height);
    QSizeF ImageSize() const;
    /// Where the frame lies in the item's coordinates.
    QRectF FrameIn(const QQuickItem* item) const;
    Color FillColor() const;

private:
    QQuickItem* _reticleContainer = nullptr;
    QuorTextLegacy* _reticleLabel = nullptr;
    TumboImage* _reticleStrokeImage = nullptr;
    TumboImage* _reticleStrokeFill = nullptr;
};

} // namespace Quor::Tumbo
