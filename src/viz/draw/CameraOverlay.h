#pragma once

#include "platform/graphics/Texture.h"
#include "platform/text/GlyphAtlasFont.h"

#include <memory>

namespace Quor::Tumbo::Viz {

/// What the engine draws over the robot's camera image: lines, ovals and texts in 2 × 2 blocks of replaced pixels.
/// Callers give points of the camera image (y down from the top row); inside, rows count from the bottom. Whatever
/// falls outside is not written, and a shape reaching far beyond the image is left out, so no message can make the
/// work grow without bound.
class CameraOverlay {
public:
    CameraOverlay(int width, int height);

    std::shared_ptr<Texture> Image() const { return _image; }
    int Width() const { return _image->Width(); }
    int Height() const { return _image->Height(); }
    /// Rows counted from the bottom.
    Color PixelAt(int x, int row) const { return _image->GetPixel(x, Height() - 1 - row); }

    void ClearOverlay();
    void DrawLine(float x0, float y0, float x1, float y1, Color color);
    void DrawOverlayOval(float cx, float cy, float rx, float ry, Color color);
    /// Up to ten lines; the first line's box has its top at image row `y`.
    void DrawText(int x, int y, const QString& text, Color color, const GlyphAtlasFont& font);
    /// One 2 × 2 block with its lower left pixel at column `x` and row `row` from the bottom.
    void SetOverlayPixel(int x, int row, Color color);

    /// Shows what was drawn since the last upload; at most once a frame.
    void UploadIfDirty();
    bool IsDirty() const { return _OverlayDirty; }

private:
    std::optional<QPoint> ToPixel(float x, float y) const;
    void Put(int x, int row, QRgb pixel);
    /// Rows of 32-bit pixels lie end to end. Asking once a frame keeps the picture from being copied for each pixel.
    QRgb* Pixels() { return _pixels ? _pixels : (_pixels = _image->EditRow(0)); }
    void Plot(int x, int row, QRgb pixel);
    void DrawGlyph(QPoint pen, const GlyphMetrics& glyph, QRgb color, const GlyphAtlasFont& font);

    std::shared_ptr<Texture> _image;
    int _width;
    int _height;
    QRgb* _pixels = nullptr;
    bool _OverlayDirty = true;
};

} // namespace Quor::Tumbo::Viz
