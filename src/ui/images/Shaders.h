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

} // namespace Quor::Tumbo::Shaders
