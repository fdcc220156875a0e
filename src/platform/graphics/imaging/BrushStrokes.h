#pragma once

#include "platform/graphics/imaging/ImageFilters.h"

/// One pass of a round brush over a canvas of the source's size. The canvas's alpha is each pixel's depth: a stroke
/// gets a random depth, drawn from `seed`, and covers only what lies no higher.
namespace Quor::Tumbo::ImageUtil {

/// Paints wherever the canvas is still unlike the source, or everywhere when this is the `first` pass. Strokes follow
/// the red and green of `gradient`, which is centred on the source; where it gives no direction they are dots.
void PaintLinesWithGradient(const PixelBuffer& source, PixelBuffer& canvas, const PixelBuffer& gradient, int radius,
                            bool first, unsigned seed);

void PaintDots(const PixelBuffer& source, PixelBuffer& canvas, int radius, bool first, unsigned seed);

} // namespace Quor::Tumbo::ImageUtil
