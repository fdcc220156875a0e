#pragma once

#include "platform/graphics/Material.h"
#include "ui/effects/ShaderHolder.h"

namespace Quor::Tumbo {

class SpriteImage;

/// The materials that the effects borrow. Until the `ShaderHolder` is installed it has none to give.
class MaterialPool {
public:
    /// Without any parameters, whoever had it before.
    static Material* GetMaterial(const QString& shader, int renderQueue);
    static void ReturnMaterial(Material* material);

    /// Borrows one with a shader of the holder and gives it to the image: `Lend(image, &ShaderHolder::BlurShader)`.
    static Material* Lend(SpriteImage& image, QString ShaderHolder::*shader);
    /// Returns what `Lend` gave it.
    static void TakeBack(SpriteImage& image);
};

} // namespace Quor::Tumbo
