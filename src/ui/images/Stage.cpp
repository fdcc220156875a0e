/*
 * Gives images the scale they are seen at, and repaints the images at any depth below a stage when
 * its scale changes.
 */
#include "ui/images/Stage.h"

#include "ui/images/SpriteImage.h"

namespace Quor::Tumbo {

Stage::Stage(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::scaleChanged, this, [this] { RepaintImages(*this); });
}

qreal Stage::ScaleAbove(const QQuickItem& item) {
    qreal scale = 1;
    for (const QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        if (qobject_cast<const Stage*>(above))
            scale *= above->scale();
    }
    return scale;
}

void Stage::RepaintImages(QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        if (auto* image = qobject_cast<SpriteImage*>(child))
            image->Repaint();
        RepaintImages(*child);
    }
}

} // namespace Quor::Tumbo
