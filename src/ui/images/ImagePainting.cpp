/*
 * Changes the pixels of premultiplied 32-bit pictures in place. Tints go row by row or column by
 * column through whole-number factors, where 256 stands for one. Rounding and partial fills
 * instead build a path of what has to go, and one shared step erases it with soft edges.
 */
#include "ui/images/ImagePainting.h"

#include <QPainterPath>

#include <algorithm>

namespace Quor::Tumbo::ImagePainting {
namespace {

using FillMethod = SpriteImage::FillMethod;

/// Where a radial fill turns, in shares of the picture, and where it begins when it runs clockwise.
struct Pivot {
    // The y axis runs down, so {0, 1} is the bottom left corner.
    QPointF point;
    qreal startDegrees; // counter-clockwise from the right
};

constexpr Pivot kQuarterPivots[] = {{{0, 1}, 90}, {{0, 0}, 0}, {{1, 0}, 270}, {{1, 1}, 180}};
constexpr Pivot kHalfPivots[] = {{{0.5, 1}, 180}, {{0, 0.5}, 90}, {{0.5, 0}, 0}, {{1, 0.5}, 270}};
constexpr Pivot kFullPivots[] = {{{0.5, 0.5}, 270}, {{0.5, 0.5}, 0}, {{0.5, 0.5}, 90}, {{0.5, 0.5}, 180}};

// The wedge that stays empty, swept clockwise in both cases. A clockwise fill comes first, so the
// wedge begins where it ends: start 90, sweep 90 and amount 0.25 give a wedge from 67.5 to 0
// degrees. Otherwise the wedge runs from 90 to 22.5 and the fill lies beyond it.
QPainterPath Pie(const Pivot& pivot, qreal sweep, qreal amount, bool isClockwise) {
    // Radius 2 reaches past the far corner of the unit square, so the arc itself never shows.
    const QRectF circle(pivot.point - QPointF(2, 2), QSizeF(4, 4));
    const qreal empty = sweep * (1 - amount);
    QPainterPath pie(pivot.point);
    pie.arcTo(circle, isClockwise ? pivot.startDegrees - sweep * amount : pivot.startDegrees, -empty);
    pie.closeSubpath();
    return pie;
}

/// In shares of the picture.
QPainterPath UnfilledPart(qreal amount, FillMethod method, int origin, bool isClockwise) {
    QPainterPath path;
    switch (method) {
    case FillMethod::Horizontal:
        path.addRect(origin == 0 ? amount : 0, 0, 1 - amount, 1);
        return path;
    case FillMethod::Vertical:
        // Origin 0 keeps the bottom: amount 0.25 erases from 0 down to 0.75.
        path.addRect(0, origin == 0 ? 0 : amount, 1, 1 - amount);
        return path;
    case FillMethod::Radial90:
        return Pie(kQuarterPivots[origin & 3], 90, amount, isClockwise);
    case FillMethod::Radial180:
        return Pie(kHalfPivots[origin & 3], 180, amount, isClockwise);
    case FillMethod::Radial360:
        return Pie(kFullPivots[origin & 3], 360, amount, isClockwise);
    }
    return path;
}

void Erase(QImage& picture, const QPainterPath& path) {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Only the source's alpha counts here, so pixels half covered by the path lose half.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(path, Qt::black);
}

void MultiplyRow(QImage& picture, int y, Color color) {
    color = color.Clamped();
    // A full channel gives 256, not 255, so that the shift by 8 leaves a pixel as it was; 0.5
    // gives 128, which turns 200 into 100. The alpha is multiplied in because the pixels are
    // premultiplied.
    const auto factor = [&](float channel) { return uint(channel * color.a * 256 + 0.5f); };
    const uint red = factor(color.r), green = factor(color.g), blue = factor(color.b), alpha = factor(1);
    auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
    // Pictures are flat, so nearly every pixel repeats the one before it.
    QRgb from = 0, to = 0;
    for (const QRgb* end = pixel + picture.width(); pixel != end; ++pixel) {
        if (*pixel != from) {
            from = *pixel;
            to = qRgba(qRed(from) * red >> 8, qGreen(from) * green >> 8, qBlue(from) * blue >> 8,
                       qAlpha(from) * alpha >> 8);
        }
        *pixel = to;
    }
}

} // namespace

bool IsOfOneColor(const QImage& picture, const QRect& part) {
    const QRect inside = part & picture.rect();
    // Pixels are read as QRgb below, so other depths answer false, as does a part outside the
    // picture.
    if (inside.isEmpty() || picture.depth() != 32)
        return false;
    const QRgb first = reinterpret_cast<const QRgb*>(picture.constScanLine(inside.top()))[inside.left()];
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + inside.left();
        if (!std::all_of(row, row + inside.width(), [first](QRgb pixel) { return pixel == first; }))
            return false;
    }
    return true;
}

QImage Solid(QSize pixels, Color color) {
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(color.ToQColor());
    return picture;
}

void Multiply(QImage& picture, Color color) {
    if (color != Color::White())
        MultiplyRows(picture, [color](float) { return color; });
}

void MultiplyRows(QImage& picture, const std::function<Color(float)>& colorAt) {
    const int last = picture.height() - 1;
    // Row 0 is the top: five rows get 1, 0.75, 0.5, 0.25 and 0. A single row gets 0 rather than a
    // division by zero.
    for (int y = 0; y <= last; ++y)
        MultiplyRow(picture, y, colorAt(last > 0 ? float(last - y) / float(last) : 0));
}

void MultiplyColumns(QImage& picture, const std::function<Color(float)>& colorAt) {
    struct Factors {
        uint red, green, blue, alpha;
    };
    const int last = picture.width() - 1;
    // Worked out once per column and reused for each row.
    std::vector<Factors> columns;
    columns.reserve(static_cast<std::size_t>(picture.width()));
    for (int x = 0; x <= last; ++x) {
        const Color color = colorAt(last > 0 ? float(x) / float(last) : 0).Clamped();
        const auto factor = [&](float channel) { return uint(channel * color.a * 256 + 0.5f); };
        columns.push_back({factor(color.r), factor(color.g), factor(color.b), factor(1)});
    }
    for (int y = 0; y < picture.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (const Factors& f : columns) {
            *pixel = qRgba(qRed(*pixel) * f.red >> 8, qGreen(*pixel) * f.green >> 8, qBlue(*pixel) * f.blue >> 8,
                           qAlpha(*pixel) * f.alpha >> 8);
            ++pixel;
        }
    }
}

void RoundCorners(QImage& picture, qreal radiusInPixels) {
    // A 100 by 20 picture asked for 30 gets 10.
    const qreal radius = std::min({radiusInPixels, picture.width() / 2.0, picture.height() / 2.0});
    if (radius <= 0)
        return;
    QPainterPath outside;
    outside.addRect(picture.rect());
    // Under the path's default odd-even rule the overlap of both shapes is left out, so only the
    // corners are erased.
    outside.addRoundedRect(picture.rect(), radius, radius);
    Erase(picture, outside);
}

void CutToFill(QImage& picture, float amount, FillMethod method, int origin, bool isClockwise) {
    if (amount >= 1)
        return;
    // Angles are measured in the unit square and stretched afterwards, so a half-filled Radial90
    // ends on the picture's diagonal, square or not.
    const auto toPixels = QTransform::fromScale(picture.width(), picture.height());
    Erase(picture, toPixels.map(UnfilledPart(amount, method, origin, isClockwise)));
}

} // namespace Quor::Tumbo::ImagePainting
