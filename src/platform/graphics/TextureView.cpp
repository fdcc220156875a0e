/*
 * Draws straight from the texture's image and turns the texture's signals into repaints.
 */
#include "platform/graphics/TextureView.h"

#include <QPainter>

namespace Quor::Tumbo {

void TextureView::SetTexture(Texture* texture) {
    if (_texture == texture)
        return;
    // This drops both connections made below, so the former texture can no longer repaint the
    // view.
    if (_texture)
        _texture->disconnect(this);
    _texture = texture;
    if (texture) {
        const auto repaint = [this] {
            emit textureChanged();
            update();
        };
        connect(texture, &Texture::changed, this, repaint);
        // The QPointer is already null when `destroyed` arrives, so the repaint draws nothing.
        connect(texture, &QObject::destroyed, this, repaint);
    }
    emit textureChanged();
    update();
}

void TextureView::paint(QPainter* painter) {
    if (!_texture)
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    painter->drawImage(boundingRect(), _texture->Image());
}

} // namespace Quor::Tumbo
