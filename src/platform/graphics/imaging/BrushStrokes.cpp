/*
 * Paints a canvas towards its source on a grid of cells half a brush radius apart. For each cell,
 * `Compare` measures the error and finds the worst pixel; a stroke in that pixel's source colour
 * then starts there, and `StrokeDirection` tells whether it runs on or stays a dot. `Stamp` lays
 * the stroke down disc by disc, with the canvas's alpha as a depth test. The canvas must have the
 * source's size, because both are read by the same linear index.
 */
#include "platform/graphics/imaging/BrushStrokes.h"

#include "platform/math/VectorUtil.h"

#include <QPoint>
#include <optional>
#include <random>

namespace Quor::Tumbo::ImageUtil {
namespace {

/// Only the linear index is checked, so what leaves the image at one side comes back in at the other.
auto* PixelOrNull(auto& image, int x, int y) {
    // In an image 10 wide, (10, 0) gives index 10, the first pixel of the row below.
    const int index = x + y * image.width;
    return index >= 0 && index < std::ssize(image.pixels) ? &image.pixels[index] : nullptr;
}

/// How unlike the source the canvas is around a grid point.
struct Mismatch {
    float total = 0;
    QPoint worst;
};

Mismatch Compare(const PixelBuffer& source, const PixelBuffer& canvas, QPoint centre, int half) {
    Mismatch mismatch;
    float largest = 0;
    // The upper end is exclusive, and `max` keeps one pixel when `half` is 0. Radius 8 makes
    // `step` 4 and `half` 2, so windows of 4 by 4 tile the grid without overlap.
    for (int x = centre.x() - half; x < centre.x() + std::max(half, 1); ++x) {
        for (int y = centre.y() - half; y < centre.y() + std::max(half, 1); ++y) {
            const Color* wanted = PixelOrNull(source, x, y);
            const Color* painted = PixelOrNull(canvas, x, y);
            if (!wanted || !painted)
                continue;
            const Color difference = *wanted - *painted;
            // Alpha is left out, since in the canvas it holds depth and not colour.
            const float error = std::hypot(difference.r, difference.g, difference.b);
            mismatch.total += error;
            if (error > largest) {
                largest = error;
                mismatch.worst = {x, y};
            }
        }
    }
    return mismatch;
}

std::optional<QVector2D> StrokeDirection(const PixelBuffer& source, const PixelBuffer& gradient, QPoint at) {
    // The gradient lost its border in filtering, so its origin lies half the size difference
    // inside the source: 1 pixel for a gradient 2 smaller. An empty gradient has no valid index
    // and always gives null, which is how `PaintDots` gets its dots.
    const Color* slope = PixelOrNull(gradient, at.x() - (source.width - gradient.width) / 2,
                                     at.y() - (source.height - gradient.height) / 2);
    if (!slope)
        return std::nullopt;
    const QVector2D direction(slope->r, slope->g);
    if (VectorUtil::Approximately(direction, QVector2D()))
        return std::nullopt;
    return direction.length() > 1e-5f ? direction / direction.length() : QVector2D();
}

void Stamp(PixelBuffer& canvas, QVector2D centre, int radius, Color paint) {
    const int centreX = static_cast<int>(centre.x());
    const int centreY = static_cast<int>(centre.y());
    for (int y = centreY - radius; y <= centreY + radius; ++y) {
        for (int x = centreX - radius; x <= centreX + radius; ++x) {
            Color* pixel = PixelOrNull(canvas, x, y);
            const bool underBrush = VectorUtil::IsNear(QVector2D(QPoint(x, y)), centre, static_cast<float>(radius));
            if (pixel && underBrush && paint.a >= pixel->a)
                *pixel = paint;
        }
    }
}

} // namespace

void PaintLinesWithGradient(const PixelBuffer& source, PixelBuffer& canvas, const PixelBuffer& gradient, int radius,
                            bool first, unsigned seed) {
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> depths(0, 1);
    const int step = std::max(radius / 2, 1);
    const int half = step / 2;
    // This allows an average error of 0.1 per pixel: a step of 4 covers 16 pixels and tolerates a
    // total of 1.6.
    const float tolerance = static_cast<float>(step * step) * 0.1f;

    for (int x = half; x < source.width; x += step) {
        for (int y = half; y < source.height; y += step) {
            // The canvas already holds this pass's earlier strokes, so a cell that they matched
            // well enough is skipped.
            const auto [error, start] = Compare(source, canvas, {x, y}, half);
            if (!first && error < tolerance)
                continue;
            // `start` may lie beyond a side of the image, but `Compare` has checked the same
            // linear index that `At` uses.
            const Color paint = source.At(start.x(), start.y()).WithAlpha(depths(generator));
            const std::optional<QVector2D> direction = StrokeDirection(source, gradient, start);
            // Stamps are one pixel apart, so radius 8 gives 32 of them and a stroke whose last
            // centre is 31 pixels from its start. They share one colour and depth.
            const int stamps = direction ? radius * 4 : 1;
            for (int k = 0; k < stamps; ++k)
                Stamp(canvas, QVector2D(start) + direction.value_or(QVector2D()) * static_cast<float>(k), radius,
                      paint);
        }
    }
}

void PaintDots(const PixelBuffer& source, PixelBuffer& canvas, int radius, bool first, unsigned seed) {
    PaintLinesWithGradient(source, canvas, {}, radius, first, seed);
}

} // namespace Quor::Tumbo::ImageUtil
