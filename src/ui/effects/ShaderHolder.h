#pragma once

#include <QString>

#include <memory>

namespace Quor::Tumbo {

class JsonFields;

/// The configuration asset that names the shader (see images/Shaders.h) of each effect.
struct ShaderHolder {
    /// Null until start-up has installed it.
    static const ShaderHolder* Instance();
    static void SetInstance(std::shared_ptr<ShaderHolder> instance);

    /// The shader of a pooled material that has not been given one.
    QString DefaultMaterial;
    QString GradiantAlphaClippingShader;
    QString GradiantTextureClippingShader;
    QString GradiantComplexClippingScreenspaceShader;
    QString GrayscaleShader;
    QString AnimatedGlintShader;
    QString BlurShader;

    void Describe(JsonFields& f);
};

} // namespace Quor::Tumbo
