/*
 * Implements the filters as functions from one pixel buffer to another. Most build their result
 * through `Generate`, which asks a callback for each pixel and makes an empty image, without any
 * call, when a side is not positive; the purely per-pixel ones change a copy they own.
 * Neighbourhood filters shrink the result instead of padding the input, so results of different
 * depth must be centred on each other again, as `SubtractOneMinus` does. Channels are not clamped
 * here and may leave 0..1.
 */
#include "platform/graphics/imaging/ImageFilters.h"

#include "platform/graphics/TumboPalette.h"
#include "platform/math/Math.h"

namespace Quor::Tumbo::ImageUtil {
namespace {

PixelBuffer Generate(int width, int height, const auto& pixelAt) {
    PixelBuffer image = PixelBuffer::OfSize(width, height);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x)
            image.At(x, y) = pixelAt(x, y);
    }
    return image;
}

template <typename Sum>
Sum WeightedSum(const Kernel& kernel, const auto& sampleAt) {
    Sum sum{};
    for (int a = 0; a < std::ssize(kernel); ++a) {
        for (int b = 0; b < std::ssize(kernel[a]); ++b)
            sum += sampleAt(a, b) * kernel[a][b];
    }
    return sum;
}

/// How many columns and rows a kernel takes off an image.
QSize Border(const Kernel& kernel) {
    // An odd side loses one less than its length: 5 takes off 4 pixels, 3 takes off 2.
    const auto border = [](std::size_t side) { return static_cast<int>(side / 2 * 2); };
    return {border(kernel.size()), kernel.empty() ? 0 : border(kernel.front().size())};
}

/// Whether the magnitude at (x, y) tops the magnitudes interpolated on either side of it.
bool IsRidge(const PixelBuffer& gradients, int x, int y) {
    // Red and green hold the two gradient components, blue their magnitude, so the input must come
    // from `ConvolveXandY` with `calculateMagnitude` set.
    const float d = gradients.At(x, y).r;
    const float e = gradients.At(x, y).g;
    const bool leansToD = std::abs(d) >= std::abs(e);
    const auto magnitude = [&](int dx, int dy) { return gradients.At(x + dx, y + dy).b; };

    // Blends two adjacent neighbours on one side, weighted by the components. To avoid a division,
    // the result stays multiplied by the larger component, and so does `own`. With d = 4 and e =
    // 1, a right neighbour of 3 and a lower right one of 2 give 3 * 3 + 1 * 2 = 11, against 4 *
    // 4.12 = 16.5 for the pixel itself.
    const auto neighbour = [&](int side) {
        if (d * e <= 0) {
            return leansToD ? e * magnitude(side, -side) - (d + e) * magnitude(side, 0)
                            : d * magnitude(side, -side) - (d + e) * magnitude(0, -side);
        }
        return leansToD ? (d - e) * magnitude(side, 0) + e * magnitude(side, side)
                        : (e - d) * magnitude(0, side) + d * magnitude(side, side);
    };
    const float own = std::abs((leansToD ? d : e) * magnitude(0, 0));
    // The second test is strict, so a flat area, where all terms are 0, is no ridge.
    return own >= std::abs(neighbour(1)) && own > std::abs(neighbour(-1));
}

/// The two source pixels along one axis that a scaled pixel lies between.
struct Between {
    int first;
    int second;
    float blend;
};

Between Locate(float position, int size) {
    // Clamping both indices repeats the last pixel at the far edge. At size 3 and position 2.5,
    // both are 2 and the blend has no effect.
    const int first = std::min(static_cast<int>(position), size - 1);
    return {first, std::min(first + 1, size - 1), position - static_cast<float>(first)};
}

} // namespace

PixelBuffer PixelBuffer::OfSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return {};
    return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
}

const Kernel& GaussKernel() {
    static const Kernel kKernel = [] {
        Kernel kernel{{2, 4, 5, 4, 2}, {4, 9, 12, 9, 4}, {5, 12, 15, 12, 5}, {4, 9, 12, 9, 4}, {2, 4, 5, 4, 2}};
        for (auto& row : kernel) {
            // The weights add up to 159, so dividing by it keeps the overall brightness.
            for (float& weight : row)
                weight /= 159;
        }
        return kernel;
    }();
    return kKernel;
}

const Kernel& SobelKernel() {
    // The first index counts columns, so each inner list runs down the image. `ConvolveXandY` thus
    // puts the downward change in red and the rightward change in green.
    static const Kernel kKernel{{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}};
    return kKernel;
}

PixelBuffer Convolve(const PixelBuffer& image, const Kernel& kernel) {
    const QSize border = Border(kernel);
    // The kernel's corner, not its centre, lies on (x, y), which keeps all samples inside the
    // image. With a side of 5, result pixel (0, 0) belongs to source pixel (2, 2).
    return Generate(image.width - border.width(), image.height - border.height(), [&](int x, int y) {
        return WeightedSum<Color>(kernel, [&](int a, int b) { return image.At(x + a, y + b); });
    });
}

PixelBuffer ConvolveXandY(const PixelBuffer& image, const Kernel& kernel, bool calculateMagnitude) {
    // The transposed kernel swaps its sides, so the larger border must come off both ways.
    const int border = std::max(Border(kernel).width(), Border(kernel).height());
    const auto grey = [&](int x, int y) { return TumboPalette::ToGrayscale(image.At(x, y)); };
    return Generate(image.width - border, image.height - border, [&](int x, int y) {
        const auto straight = WeightedSum<float>(kernel, [&](int a, int b) { return grey(x + a, y + b); });
        const auto transposed = WeightedSum<float>(kernel, [&](int a, int b) { return grey(x + b, y + a); });
        return Color(straight, transposed, calculateMagnitude ? std::hypot(straight, transposed) : 0);
    });
}

PixelBuffer NonMaximalSuppression(const PixelBuffer& gradients) {
    constexpr float kFaintestEdge = 0.15f;
    constexpr float kContrast = 20;
    return Generate(gradients.width - 2, gradients.height - 2, [&](int x, int y) {
        // The offset of 1 leaves a rim, so the neighbours that `IsRidge` reads exist.
        if (!IsRidge(gradients, x + 1, y + 1))
            return Color::White();
        // Magnitudes up to 0.15 stay white, 0.16 gives 0.8 and 0.2 reaches black. Stronger edges
        // go below 0.
        const float shade = 1 - std::max(0.0f, (gradients.At(x + 1, y + 1).b - kFaintestEdge) * kContrast);
        return Color(shade, shade, shade);
    });
}

PixelBuffer Flatten(PixelBuffer image, int levels) {
    // With 4 levels, 0.6 becomes 2.4, rounds to 2 and ends as 0.5; five values remain, from 0 to 1
    // in quarters. `levels` is a divisor and must not be 0.
    const auto flatten = [steps = static_cast<float>(levels)](float value) {
        return Math::Round(value * steps) / steps;
    };
    for (Color& pixel : image.pixels)
        pixel = {flatten(pixel.r), flatten(pixel.g), flatten(pixel.b), pixel.a};
    return image;
}

PixelBuffer GrayScaleToColorUsingGradient(PixelBuffer image, const ColorGradient& gradient) {
    for (Color& pixel : image.pixels)
        pixel = gradient.Evaluate(TumboPalette::ToGrayscale(pixel));
    return image;
}

PixelBuffer SubtractOneMinus(const PixelBuffer& a, const PixelBuffer& b) {
    const int width = std::min(a.width, b.width);
    const int height = std::min(a.height, b.height);
    return Generate(width, height, [&](int x, int y) {
        const auto cropped = [&](const PixelBuffer& image) {
            return image.At(x + (image.width - width) / 2, y + (image.height - height) / 2);
        };
        // Where `b` is white nothing is taken off; where it is black a full 1 is, which drives `a`
        // to 0 or below.
        return cropped(a) - (Color::White() - cropped(b));
    });
}

PixelBuffer ScaleImage(const PixelBuffer& image, float scale) {
    const auto scaled = [&](int side) { return Math::TruncateToInt(static_cast<float>(side) * scale); };
    return Generate(scaled(image.width), scaled(image.height), [&](int x, int y) {
        // Maps the result pixel back into the source: at scale 2, x = 3 lies at 1.5, halfway
        // between columns 1 and 2.
        const Between column = Locate(static_cast<float>(x) / scale, image.width);
        const Between row = Locate(static_cast<float>(y) / scale, image.height);
        const auto along = [&](int sourceY) {
            return Math::Lerp(image.At(column.first, sourceY), image.At(column.second, sourceY), column.blend);
        };
        return Math::Lerp(along(row.first), along(row.second), row.blend);
    });
}

void SetAlpha(PixelBuffer& image, float alpha) {
    for (Color& pixel : image.pixels)
        pixel.a = alpha;
}

PixelBuffer CannyEdgeDetection(const PixelBuffer& image) {
    return NonMaximalSuppression(ConvolveXandY(Convolve(image, GaussKernel()), SobelKernel(), true));
}

} // namespace Quor::Tumbo::ImageUtil
