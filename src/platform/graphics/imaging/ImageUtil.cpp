/*
 * Runs the pixel filters on textures, at once or on a pool thread. Each entry point first copies
 * the texture into a `PixelBuffer`, so the filters never touch a QObject, and `ToTexture` builds a
 * new texture in the input's format from the result. The async forms bind the copied pixels and
 * options into a function for `RunOnWorker`, which polls once a frame and then hands the texture
 * to the callback. Results differ in size from the input.
 */
#include "platform/graphics/imaging/ImageUtil.h"

#include "platform/core/Random.h"
#include "platform/graphics/imaging/BrushStrokes.h"

#include <QThreadPool>
#include <future>

namespace Quor::Tumbo::ImageUtil {
namespace {

PixelBuffer PixelsOf(const Texture& image) {
    return {image.Width(), image.Height(), image.GetPixels()};
}

std::shared_ptr<Texture> ToTexture(const PixelBuffer& image, QImage::Format format) {
    auto texture = std::make_shared<Texture>(image.width, image.height, format);
    texture->SetPixels(image.pixels);
    return texture;
}

PixelBuffer Recolored(PixelBuffer image, const std::optional<ColorGradient>& gradient) {
    return gradient ? GrayScaleToColorUsingGradient(std::move(image), *gradient) : image;
}

PixelBuffer SketchInternal(const PixelBuffer& image, int sketchColors, const std::optional<ColorGradient>& gradient) {
    const PixelBuffer blurred = Convolve(image, GaussKernel());
    // The edges lose 4 more pixels each way than `blurred`; `SubtractOneMinus` centres the two and
    // crops to the edges' size.
    const PixelBuffer edges = NonMaximalSuppression(ConvolveXandY(blurred, SobelKernel(), true));
    return SubtractOneMinus(Recolored(Flatten(blurred, sketchColors), gradient), edges);
}

PixelBuffer PaintInternal(const PixelBuffer& image, bool dots, const std::optional<ColorGradient>& gradient,
                          unsigned seed) {
    constexpr int kBrushRadii[] = {8, 4, 2};
    // Painting happens at double size: a 100 by 80 picture becomes 200 by 160, and the blur leaves
    // 196 by 156.
    const PixelBuffer source = Convolve(ScaleImage(image, 2), GaussKernel());
    // Without directions, strokes shrink to single dots.
    const PixelBuffer directions = dots ? PixelBuffer() : ConvolveXandY(source, SobelKernel(), false);
    PixelBuffer canvas = PixelBuffer::OfSize(source.width, source.height);
    for (const int radius : kBrushRadii) {
        // Depths count within one pass only. Resetting them lets finer strokes cover the coarser
        // ones, while the colours stay for the comparison with the source.
        SetAlpha(canvas, 0);
        // The widest brush covers the whole canvas; the later ones mend what still differs. Each
        // pass gets a seed of its own, so the depths are drawn anew.
        PaintLinesWithGradient(source, canvas, directions, radius, radius == kBrushRadii[0], seed++);
    }
    // Alpha still holds depths here and must become opacity before the canvas is shown.
    SetAlpha(canvas, 1);
    return Recolored(std::move(canvas), gradient);
}

Routine RunOnWorker(std::function<PixelBuffer()> filter, QImage::Format format, ImageCallback callback) {
    // Without a callback the filter is never started.
    if (!callback)
        co_return;
    // The worker has its own share of the task, because this routine may be stopped before it is done.
    const auto task = std::make_shared<std::packaged_task<PixelBuffer()>>(std::move(filter));
    // Unlike a future from `std::async`, this one does not wait when it is destroyed, so stopping
    // the routine does not block on the worker.
    std::future<PixelBuffer> result = task->get_future();
    QThreadPool::globalInstance()->start([task] { (*task)(); });
    // The wait comes before the first check, so even a filter that is done at once reports through
    // a later resume.
    do {
        co_await NextFrame();
    } while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
    // `get` rethrows what the filter threw, and the callback is then not called. The texture is a
    // QObject, so it is made here and belongs to the thread that resumes the routine, not to the
    // worker.
    callback(ToTexture(result.get(), format));
}

} // namespace

std::shared_ptr<Texture> CannyEdgeDetection(const Texture& image) {
    return ToTexture(CannyEdgeDetection(PixelsOf(image)), image.Format());
}

std::shared_ptr<Texture> Sketch(const Texture& image, int sketchColors, const std::optional<ColorGradient>& gradient) {
    return ToTexture(SketchInternal(PixelsOf(image), sketchColors, gradient), image.Format());
}

std::shared_ptr<Texture> Paint(const Texture& image, bool dots, const std::optional<ColorGradient>& gradient) {
    return ToTexture(PaintInternal(PixelsOf(image), dots, gradient, Random::Generator().generate()), image.Format());
}

Routine SketchAsync(const Texture& image, ImageCallback callback, int sketchColors,
                    std::optional<ColorGradient> gradient) {
    // This function is no coroutine itself: the pixels are copied before it returns, so `image`
    // need not outlive the call.
    return RunOnWorker(std::bind_front(SketchInternal, PixelsOf(image), sketchColors, std::move(gradient)),
                       image.Format(), std::move(callback));
}

Routine PaintAsync(const Texture& image, ImageCallback callback, bool dots, std::optional<ColorGradient> gradient) {
    // Drawn before the work is handed over, so the worker does not use the generator.
    const unsigned seed = Random::Generator().generate();
    return RunOnWorker(std::bind_front(PaintInternal, PixelsOf(image), dots, std::move(gradient), seed), image.Format(),
                       std::move(callback));
}

} // namespace Quor::Tumbo::ImageUtil
