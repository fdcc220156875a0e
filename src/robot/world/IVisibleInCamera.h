#pragma once

#include "platform/core/Event.h"

#include <QRectF>
#include <QString>
#include <QVector3D>

#include <optional>

namespace Quor::Tumbo {

/// Something that the robot's camera can see: what a screen needs to put a labelled reticle over it.
class IVisibleInCamera {
public:
    virtual ~IVisibleInCamera() = default;

    virtual std::optional<QVector3D> VizWorldPosition() const = 0;
    /// Where it was last seen, in pixels of the camera image.
    QRectF VizRect() const { return _vizRect; }
    virtual bool IsInFieldOfView() const = 0;
    /// Empty for no label.
    virtual QString ReticleLabelLocKey() const = 0;
    virtual QString ReticleLabelStringArg() const = 0;

    /// On every sighting, also when the rectangle is the same.
    Event<const IVisibleInCamera&, QRectF> OnVizRectChanged;

protected:
    void SetVizRect(QRectF rect) {
        _vizRect = rect;
        OnVizRectChanged(*this, rect);
    }

private:
    QRectF _vizRect;
};

} // namespace Quor::Tumbo
