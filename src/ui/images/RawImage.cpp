/*
 * Draws a painted copy of the texture, stretched over the item. Changes of texture or material
 * only mark that copy stale, and the next paint refills it and applies the material, so several
 * changes between two paints cost one pass.
 */
#include "ui/images/RawImage.h"

#include "ui/images/Shaders.h"

#include <QPainter>

#include <cstring>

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
    // Without this, update would only draw the old picture again.
    Invalidate();
    update();
    emit materialChanged();
}

void RawImage::Invalidate() {
    _isPaintedStale = true;
}

void RawImage::Refill(const QImage& pixels) {
    constexpr QImage::Format kPainted = QImage::Format_ARGB32_Premultiplied;
    // An opaque pixel has the same bits in both formats, so such a picture is copied as it is.
    if (pixels.format() != QImage::Format_RGB32 && pixels.format() != kPainted) {
        _painted = pixels.convertToFormat(kPainted);
        return;
    }
    if (_painted.size() != pixels.size() || _painted.format() != kPainted)
        _painted = QImage(pixels.size(), kPainted);
    // Copied row by row, since the two pictures may pad their rows differently.
    const auto rowBytes = std::size_t(pixels.width()) * sizeof(QRgb);
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(_painted.scanLine(y), pixels.constScanLine(y), rowBytes);
}

void RawImage::paint(QPainter* painter) {
    const Texture* texture = GetTexture();
    if (!texture || texture->Image().isNull())
        return;
    if (_isPaintedStale) {
        // The material works on the pixels in place, so they have to be fresh: a second pass over
        // painted ones would tint them twice.
        Refill(texture->Image());
        if (_material)
            Shaders::Apply(*_material, _painted, *this);
        _isPaintedStale = false;
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth());
    painter->drawImage(boundingRect(), _painted);
}

} // namespace Quor::Tumbo
