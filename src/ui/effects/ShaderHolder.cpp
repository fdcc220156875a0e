/*
 * Registers the shared set of shader names and ties each one to its JSON key.
 */
#include "ui/effects/ShaderHolder.h"

#include "platform/core/Runtime.h"
#include "platform/json/Json.h"

namespace Quor::Tumbo {

const ShaderHolder* ShaderHolder::Instance() {
    // The result may be null, which `MaterialPool` checks before it lends.
    return Runtime::Find<ShaderHolder>();
}

void ShaderHolder::SetInstance(std::shared_ptr<ShaderHolder> instance) {
    // Null removes the holder here, whereas the palette's `SetInstance` ignores it; from then on
    // the pool lends nothing.
    if (instance)
        Runtime::Install(std::move(instance));
    else
        Runtime::Remove<ShaderHolder>();
}

void ShaderHolder::Describe(JsonFields& f) {
    f("_DefaultMaterial", DefaultMaterial);
    f("_GradiantAlphaClippingShader", GradiantAlphaClippingShader);
    f("_GradiantTextureClippingShader", GradiantTextureClippingShader);
    f("_GradiantComplexClippingScreenspaceShader", GradiantComplexClippingScreenspaceShader);
    f("_GrayscaleShader", GrayscaleShader);
    f("_AnimatedGlintShader", AnimatedGlintShader);
    f("_BlurShader", BlurShader);
}

} // namespace Quor::Tumbo
