#include "ui/images/RawImage.h"

#include "ui/images/Shaders.h"

#include <QPainter>

namespace Quor::Tumbo {

RawImage::RawImage(QQuickItem* parent) : TextureView(parent) {
    connect(this, &TextureView::textureChanged, this, &RawImage::Invalidate);
}

void RawImage::SetMaterial(Material* material) {
    if (_material == material)
        return;
    if (_material)
        _material->disconnect(this);
    _material = material;
    if (material)
        connect(material, &Material::changed, this, [this] {
            Invalidate();
            update();
        });
    Invalidate();
    update();
    emit materialChanged();
}

void RawImage::Invalidate() {
    _isPaintedStale = true;
}

void RawImage::paint(QPainter* painter) {
    const Texture* texture = GetTexture();
    if (!texture || texture->Image().isNull())
        return;
    if (_isPaintedStale) {
        _painted = texture->Image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (_material)
            Shaders::Apply(*_material, _painted, *this);
        _isPaintedStale = false;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    painter->drawImage(boundingRect(), _painted);
}

} // namespace Quor::Tumbo
