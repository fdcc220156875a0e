/*
 * Borrows a clipping material for the masking frame in `Awake` and writes the edge values to it in
 * `OnEnable`. If no material was lent, the later steps are skipped.
 */
#include "ui/effects/QuorGradientClipper.h"

#include "ui/effects/MaterialPool.h"

namespace Quor::Tumbo {

void QuorGradientClipper::Awake() {
    const bool hasGraphic = !_graphic.isEmpty();
    if (hasGraphic) {
        _maskingFrame->SetSprite(_graphic);
        if (_backgroundImage)
            _backgroundImage->SetSprite(_graphic);
    }
    // Screen space takes precedence, even when a graphic is set.
    const auto shader = _screenSpace ? &ShaderHolder::GradiantComplexClippingScreenspaceShader
                        : hasGraphic ? &ShaderHolder::GradiantTextureClippingShader
                                     : &ShaderHolder::GradiantAlphaClippingShader;
    _clippingMaterial = MaterialPool::Lend(*_maskingFrame, shader);
    if (_clippingMaterial && hasGraphic)
        _clippingMaterial->SetVector("_AtlasUV", {0, 0, 1, 1}); // a sprite is always the whole of its file
}

void QuorGradientClipper::OnEnable() {
    if (!_clippingMaterial)
        return;
    // The order right, top, left, bottom must be the same in both vectors, as the sizes are
    // computed by index.
    const QVector4D starts(_rightClippingStart, _topClippingStart, _leftClippingStart, _bottomClippingStart);
    if (_specifyEndClipping) {
        const QVector4D ends(_rightClippingEnd, _topClippingEnd, _leftClippingEnd, _bottomClippingEnd);
        // A start of 0.9 and an end of 0.6 give 0.3; equal values give the minimum of 0.05, never
        // zero.
        const auto size = [&](int edge) { return std::clamp(starts[edge] - ends[edge], 0.05f, 1.f); };
        _clippingMaterial->SetVector("_ClippingEnd", ends);
        _clippingMaterial->SetVector("_ClippingSize", {size(0), size(1), size(2), size(3)});
    } else {
        _clippingMaterial->SetVector("_Clipping", starts);
    }
    // Copied on each enabling, so a later change of the frame's colour waits for the next one.
    _clippingMaterial->SetMainColor(_maskingFrame->GetColor());
}

void QuorGradientClipper::OnDestroy() {
    if (std::exchange(_clippingMaterial, nullptr))
        MaterialPool::TakeBack(*_maskingFrame);
}

} // namespace Quor::Tumbo
