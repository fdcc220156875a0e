/*
 * Sweeps a glint by writing a progress value, taken from the shared clock, to a borrowed material
 * every frame. Glints with equal periods therefore run in step.
 */
#include "ui/effects/QuorAnimateGlint.h"

#include "ui/effects/MaterialPool.h"

namespace Quor::Tumbo {

void QuorAnimateGlint::EnableGlint(bool enable) {
    // Only the alpha changes; the material stays borrowed, and `Update` idles while the alpha is
    // 0.
    if (_maskImage)
        _maskImage->SetAlpha(enable ? 1 : 0);
}

void QuorAnimateGlint::Awake() {
    if (!_maskImage)
        return;
    _glintMaterial = MaterialPool::Lend(*_maskImage, &ShaderHolder::AnimatedGlintShader);
    _maskImage->SetComponentEnabled(_glintMaterial); // without the material it would be a white patch
    if (_glintMaterial) {
        _glintMaterial->SetFloat("_GlintPeriod", _glintRateModifier);
        _glintMaterial->SetFloat("_GlintSpeed", _glintSpeedModifier);
    }
}

void QuorAnimateGlint::OnDestroy() {
    if (std::exchange(_glintMaterial, nullptr))
        MaterialPool::TakeBack(*_maskImage);
}

// Between sweeps the progress stays at 1, and nothing is painted.
void QuorAnimateGlint::Update() {
    if (!_glintMaterial || _maskImage->GetColor().a == 0)
        return;
    // The floor keeps `fmod` from dividing by zero.
    const double period = std::max(_glintMaterial->GetFloat("_GlintPeriod") / 2, 0.1f);
    // At speed 5 and period 4, 0.4 seconds in gives 0.5; 2 seconds in gives 2.5, capped to 1.
    const double progress = std::fmod(Time::PreciseNow(), period) * _glintMaterial->GetFloat("_GlintSpeed") / 4;
    _glintMaterial->SetFloat("_GlintProgress", float(std::min(progress, 1.0)));
}

} // namespace Quor::Tumbo
