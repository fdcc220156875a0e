#pragma once

class QImage;
class QQuickItem;

namespace Quor::Tumbo {
class Material;
}

/// The ways in which a material paints an image, by the names that materials give them. They work on the picture's
/// pixels, so they look the same under every renderer.
namespace Quor::Tumbo::Shaders {

/// A shader that is not known leaves the picture as it is.
void Apply(const Material& material, QImage& picture, const QQuickItem& item);

/// Whether what the material paints follows from its parameters and the picture alone, and its parameters stay as they
/// are: such a picture can be painted once and kept. A glint moves and a clipping at the screen's edges follows the
/// item's place.
bool IsStill(const Material& material);

} // namespace Quor::Tumbo::Shaders
