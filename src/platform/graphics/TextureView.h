#pragma once

#include "platform/graphics/Texture.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace Quor::Tumbo {

/// Shows a `Texture` stretched over the item and follows its changes. It goes blank when the texture is destroyed.
class TextureView : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickPaintedItem::QQuickPaintedItem;

    Texture* GetTexture() const { return _texture; }
    void SetTexture(Texture* texture);

    void paint(QPainter* painter) override;

signals:
    /// Another texture, or new pixels in the one shown.
    void textureChanged();

private:
    QPointer<Texture> _texture;
};

} // namespace Quor::Tumbo
