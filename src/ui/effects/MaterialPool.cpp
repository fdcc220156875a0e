/*
 * Lends pooled materials, either bare or placed directly on an image, and collects them again for
 * reuse. Each `Lend` is to be matched by one `TakeBack` on the same image.
 */
#include "ui/effects/MaterialPool.h"

#include "platform/core/Runtime.h"
#include "platform/util/SimpleObjectPool.h"
#include "ui/images/SpriteImage.h"

namespace Quor::Tumbo {
namespace {

struct SharedPool : QObject {
    Material* CreateMaterial() const {
        auto* material = new Material;
        material->SetShader(ShaderHolder::Instance()->DefaultMaterial);
        return material;
    }

    SimpleObjectPool<Material> materials{{this, &SharedPool::CreateMaterial}, 1};
};

} // namespace

Material* MaterialPool::GetMaterial(const QString& shader, int renderQueue) {
    // Checked before the pool is used, because `CreateMaterial` dereferences the holder.
    if (!ShaderHolder::Instance())
        return nullptr;
    Material* material = Runtime::Service<SharedPool>().materials.GetObjectFromPool();
    // Parameters are cleared when lending, not when returning.
    material->SetParameters({});
    material->SetShader(shader);
    material->SetRenderQueue(renderQueue);
    return material;
}

void MaterialPool::ReturnMaterial(Material* material) {
    // Without a pool, or with a null material, there is nothing to return.
    if (auto* pool = Runtime::Find<SharedPool>(); pool && material)
        pool->materials.ReturnToPool(material);
}

Material* MaterialPool::Lend(SpriteImage& image, QString ShaderHolder::*shader) {
    const ShaderHolder* holder = ShaderHolder::Instance();
    image.SetMaterial(holder ? GetMaterial(holder->*shader, SpriteImage::kDefaultRenderQueue) : nullptr);
    return image.GetMaterial();
}

void MaterialPool::TakeBack(SpriteImage& image) {
    // Read before the image is cleared, or the material could no longer be reached.
    ReturnMaterial(image.GetMaterial());
    image.SetMaterial(nullptr);
}

} // namespace Quor::Tumbo
