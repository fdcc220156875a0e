#pragma once

#include "platform/graphics/ColorGradient.h"

#include <vector>

/// Filters on plain arrays of float colours. They share nothing, so any thread may run them. A filter that looks at a
/// pixel's neighbours drops the border; an image too small to have anything left gives an empty one.
namespace Quor::Tumbo::ImageUtil {

/// An image's pixels, row by row.
struct PixelBuffer {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// A clear image; an empty one unless both sides are positive.
    static PixelBuffer OfSize(int width, int height);

    Color& At(int x, int y) { return pixels[x + y * width]; }
    const Color& At(int x, int y) const { return pixels[x + y * width]; }
};

/// A rectangle of weights; `kernel[a][b]` weighs the pixel `a` to the right and `b` further down.
using Kernel = std::vector<std::vector<float>>;

const Kernel& GaussKernel();
const Kernel& SobelKernel();

PixelBuffer Convolve(const PixelBuffer& image, const Kernel& kernel);
/// Convolves the grey values: red gets the kernel's answer, green that of its transpose, blue their magnitude or 0.
PixelBuffer ConvolveXandY(const PixelBuffer& image, const Kernel& kernel, bool calculateMagnitude);
/// Turns the result of `ConvolveXandY` into thin dark lines on white.
PixelBuffer NonMaximalSuppression(const PixelBuffer& gradients);

/// Posterizes red, green and blue to multiples of 1 / `levels`.
PixelBuffer Flatten(PixelBuffer image, int levels);
PixelBuffer GrayScaleToColorUsingGradient(PixelBuffer image, const ColorGradient& gradient);
/// `a - (1 - b)` over the area that the two share when their centres are laid on one another.
PixelBuffer SubtractOneMinus(const PixelBuffer& a, const PixelBuffer& b);
/// Bilinear scaling.
PixelBuffer ScaleImage(const PixelBuffer& image, float scale);
void SetAlpha(PixelBuffer& image, float alpha);

/// Blur, gradients and suppression in a row; 8 pixels smaller each way.
PixelBuffer CannyEdgeDetection(const PixelBuffer& image);

} // namespace Quor::Tumbo::ImageUtil
