/*
 * Draws lines, ovals and glyphs into the pixels of a texture, which `UploadIfDirty` applies only
 * if the dirty flag is set. Line and oval points pass through `ToPixel`, which turns image points
 * into columns and rows from the bottom, and then through `Plot`, which replaces 2 × 2 blocks.
 * Glyphs are blended pixel by pixel instead. The drawing methods share one cached pixel pointer,
 * fetched at first use and dropped on clear and on upload.
 */
#include "viz/draw/CameraOverlay.h"

#include <algorithm>
#include <cmath>

namespace Quor::Tumbo::Viz {
namespace {

constexpr int kMaxLines = 10;
/// How far beyond the image, in image sizes, a shape may reach and still be drawn.
constexpr int kReach = 4;

QRgb ToRgb(Color color) {
    // Clamping first keeps each channel within 0 to 255; 0.5 becomes 128.
    const Color c = color.Clamped();
    return qRgba(int(std::lround(c.r * 255)), int(std::lround(c.g * 255)), int(std::lround(c.b * 255)),
                 int(std::lround(c.a * 255)));
}

/// Two channels that lie 16 bits apart, mixed at once: each (over · alpha + under · (255 − alpha)) / 255, rounded.
quint32 MixedLanes(quint32 over, quint32 under, quint32 alpha) {
    // A lane reaches at most 255 · 255 + 128 = 65153, which fits in 16 bits, so nothing carries
    // into its neighbour. For over 255, under 0 and alpha 128 the lane is 32768; adding its high
    // byte, 128, gives 32896, and the shift leaves 128.
    const quint32 sum = over * alpha + under * (255 - alpha) + 0x00800080u;
    return ((sum + ((sum >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

/// `alpha` from 1 to 255.
void Blend(QRgb& old, QRgb color, quint32 alpha) {
    constexpr quint32 kLanes = 0x00FF00FFu;
    // Red and blue are mixed as one pair, alpha and green as the other. The colour's own alpha is
    // mixed like any channel; only `alpha` is the weight.
    old = MixedLanes(color & kLanes, old & kLanes, alpha) |
          MixedLanes((color >> 8) & kLanes, (old >> 8) & kLanes, alpha) << 8;
}

} // namespace

// `_image` is declared before the two sizes, so it exists when they are read from it.
CameraOverlay::CameraOverlay(int width, int height)
    : _image(std::make_shared<Texture>(width, height)), _width(_image->Width()), _height(_image->Height()) {
    _image->setObjectName("RobotOverlayImage");
}

void CameraOverlay::ClearOverlay() {
    _pixels = nullptr;
    _image->Fill(Color::Clear());
    _OverlayDirty = true;
}

std::optional<QPoint> CameraOverlay::ToPixel(float x, float y) const {
    const float column = std::trunc(x - 0.5f);
    // At height 240, y = 0 gives row 238, so the block covers rows 238 and 239, the top two of the
    // picture.
    const float row = std::trunc(float(Height()) - y - 1.5f);
    // Checked before the conversion to int, which is undefined for NaN and for values that int
    // cannot hold. At width 320, columns from -1280 to 1280 pass.
    const auto within = [](float value, int size) { return std::isfinite(value) && std::abs(value) <= kReach * size; };
    if (!within(column, Width()) || !within(row, Height()))
        return std::nullopt;
    return QPoint(int(column), int(row));
}

void CameraOverlay::SetOverlayPixel(int x, int row, Color color) {
    Plot(x, row, ToRgb(color));
}

void CameraOverlay::Plot(int x, int row, QRgb pixel) {
    _OverlayDirty = true;
    if (x >= 0 && row >= 0 && x + 1 < _width && row + 1 < _height) {
        // Most blocks lie wholly inside: the row above in the picture is the next one up from the bottom.
        QRgb* lower = Pixels() + (_height - 1 - row) * _width + x;
        QRgb* upper = lower - _width;
        lower[0] = lower[1] = upper[0] = upper[1] = pixel;
        return;
    }
    // A block across the edge is written in part: at x = -1 only its right half lands, in column
    // 0.
    Put(x, row, pixel);
    Put(x + 1, row, pixel);
    Put(x, row + 1, pixel);
    Put(x + 1, row + 1, pixel);
}

void CameraOverlay::Put(int x, int row, QRgb pixel) {
    if (x < 0 || x >= _width || row < 0 || row >= _height)
        return;
    Pixels()[(_height - 1 - row) * _width + x] = pixel;
}

void CameraOverlay::DrawLine(float x0, float y0, float x1, float y1, Color color) {
    const std::optional<QPoint> from = ToPixel(x0, y0), to = ToPixel(x1, y1);
    // A line with one end out of reach is dropped whole, not shortened.
    if (!from || !to)
        return;
    int x = from->x(), y = from->y();
    const int dx = to->x() - x, dy = to->y() - y;
    const int sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
    const int ax = std::abs(dx), ay = std::abs(dy);
    const QRgb pixel = ToRgb(color);
    Plot(x, y, pixel);
    if (ax > ay) {
        // Steps along the longer axis, with `e` deciding when the other axis follows. From (0, 0)
        // to (4, 2), `e` starts at 0 and the blocks are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
        for (int e = 2 * ay - ax; x != to->x();) {
            x += sx;
            if (e >= 0) {
                y += sy;
                e += 2 * ay - 2 * ax;
            } else {
                e += 2 * ay;
            }
            Plot(x, y, pixel);
        }
    } else {
        // Also takes exact diagonals and lines of no length; the latter keep just the block
        // plotted above.
        for (int e = 2 * ax - ay; y != to->y();) {
            y += sy;
            if (e >= 0) {
                x += sx;
                e += 2 * ax - 2 * ay;
            } else {
                e += 2 * ax;
            }
            Plot(x, y, pixel);
        }
    }
}

void CameraOverlay::DrawOverlayOval(float cx, float cy, float rx, float ry, Color color) {
    const std::optional<QPoint> center = ToPixel(cx, cy);
    // Each radius on its own: one far off or not a number would make the other's points so.
    const auto within = [&](float radius) {
        return std::isfinite(radius) && std::abs(radius) <= float(kReach * std::max(Width(), Height()));
    };
    if (!center || !within(rx) || !within(ry))
        return;
    const float r = std::max(rx, ry);
    if (r == 0) {
        SetOverlayPixel(center->x(), center->y(), color);
        return;
    }
    // The points are those of a circle with the larger radius, squeezed on each axis: radii 10 and
    // 5 give factors 1 and 0.5, so (0, 10) becomes (0, 5).
    const float kx = rx / r, ky = ry / r;
    const QRgb pixel = ToRgb(color);
    const auto plot = [&](float dx, float dy) {
        Plot(center->x() + int(std::trunc(dx)), center->y() + int(std::trunc(dy)), pixel);
    };
    float y = r, e = 0.25f - r;
    // Walks one eighth of the circle and mirrors each point into the other seven. For r = 10, `e`
    // first rises above 0 after x = 3, so `y` is 9 from x = 4 on.
    for (int x = 0, b = 1; std::ceil(r / 1.4142135f) >= float(x); ++x, b += 2) {
        plot(kx * x, ky * y);
        plot(kx * x, -ky * y);
        plot(-kx * x, ky * y);
        plot(-kx * x, -ky * y);
        plot(kx * y, ky * x);
        plot(-kx * y, ky * x);
        plot(kx * y, -ky * x);
        plot(-kx * y, -ky * x);
        e += float(b);
        if (e > 0) {
            e += 2 - 2 * y;
            y -= 1;
        }
    }
}

void CameraOverlay::DrawText(int x, int y, const QString& text, Color color, const GlyphAtlasFont& font) {
    // The stream may place a text anywhere; so far off, none of it would show, and the arithmetic below could overflow.
    x = std::clamp(x, -Width(), 2 * Width());
    y = std::clamp(y, -Height(), 2 * Height());
    const QStringList lines = text.split(u'\n');
    const QRgb pixel = ToRgb(color);
    const int lineHeight = font.LineHeight();
    // At height 240, y = 10 and line height 16 give a baseline at row 213; the next line's is 197.
    int baseline = Height() - y - 1 - lineHeight;
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), kMaxLines); ++i, baseline -= lineHeight) {
        // The tenth line takes all the remaining text, and the line breaks in it are looked up as
        // glyphs.
        const QString line = i + 1 < kMaxLines ? lines[i] : lines.mid(i).join(u'\n');
        QPoint pen(x, baseline);
        for (const QChar unit : line) {
            const GlyphMetrics* glyph = font.FindOrQuestionMark(unit.unicode());
            if (!glyph)
                return;
            DrawGlyph(pen, *glyph, pixel, font);
            pen.rx() += static_cast<int>(glyph->advance);
        }
    }
    _OverlayDirty = true;
}

void CameraOverlay::DrawGlyph(QPoint pen, const GlyphMetrics& glyph, QRgb color, const GlyphAtlasFont& font) {
    const QRect& source = glyph.rect;
    const int left = pen.x() + static_cast<int>(glyph.bearingX);
    // The row, from the bottom, of the glyph's first line in the atlas.
    const int top = pen.y() + static_cast<int>(glyph.bearingY - glyph.height) + source.height() - 1;
    // Only the part of the glyph that falls on the picture and lies in the atlas.
    const int firstX = std::max({0, -left, -source.x()});
    const int endX = std::min({source.width(), _width - left, font.AtlasWidth() - source.x()});
    // Glyph lines run downwards while rows count upwards. At height 240, a top at row 242 skips
    // the first three lines, and `top + 1` stops at row 0.
    const int firstY = std::max(0, top - (_height - 1)), endY = std::min(source.height(), top + 1);
    for (int gy = firstY; gy < endY; ++gy) {
        const uchar* coverage = font.CoverageRow(source.y() + gy);
        if (!coverage)
            continue;
        coverage += source.x();
        QRgb* line = Pixels() + (_height - 1 - (top - gy)) * _width + left;
        for (int gx = firstX; gx < endX; ++gx)
            if (coverage[gx] > 0)
                Blend(line[gx], color, coverage[gx]);
    }
}

void CameraOverlay::UploadIfDirty() {
    if (std::exchange(_OverlayDirty, false))
        _image->Apply();
    // Dropped even if nothing was drawn, so the next drawing asks the texture for its pixels
    // again.
    _pixels = nullptr;
}

} // namespace Quor::Tumbo::Viz
