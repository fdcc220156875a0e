#pragma once

#include "platform/core/Callback.h"
#include "platform/graphics/ColorGradient.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Routine.h"

#include <memory>
#include <optional>

/// Whole-picture effects, put together from ImageFilters.h and BrushStrokes.h. Each gives a new texture in the format
/// of the old one. For the robot's camera frames, see MinimizedJpeg.h.
namespace Quor::Tumbo::ImageUtil {

using ImageCallback = Callback<void(std::shared_ptr<Texture>)>;

/// Dark outlines on white; 8 pixels smaller each way.
std::shared_ptr<Texture> CannyEdgeDetection(const Texture& image);

/// Flat colours with dark outlines; 8 pixels smaller each way. A gradient recolours it by brightness.
std::shared_ptr<Texture> Sketch(const Texture& image, int sketchColors,
                                const std::optional<ColorGradient>& gradient = {});

/// Brush strokes or dots; twice the size, less 4 pixels each way. A gradient recolours it by brightness.
std::shared_ptr<Texture> Paint(const Texture& image, bool dots, const std::optional<ColorGradient>& gradient = {});

// The same on a worker thread. The pixels are copied by the call; a routine that is stopped never calls back.
Routine SketchAsync(const Texture& image, ImageCallback callback, int sketchColors,
                    std::optional<ColorGradient> gradient = {});
Routine PaintAsync(const Texture& image, ImageCallback callback, bool dots, std::optional<ColorGradient> gradient = {});

} // namespace Quor::Tumbo::ImageUtil
