/*
 * Moves two sets of texture offsets a little each frame and writes them to the material of an
 * image. The fill value does double duty: it scales the speed, so an empty meter stands still, and
 * it is the shader's cutoff. Start gives the image its own clone, so the shared scrolling material
 * is not written to.
 */
#include "ui/meters/NeedsMeterParticleScroller.h"

#include "platform/math/Math.h"

namespace Quor::Tumbo {

void NeedsMeterParticleScroller::InitializeAnimationVariables() {
    _currentParticleMoteAnimUVPair = {0, 0, 0.25f, 0.25f};
    _currentCloudMaskAnimUV = {0.5f, 0.5f, 0.75f, 0.75f};
}

void NeedsMeterParticleScroller::Start() {
    if (_scrollingMaterial) {
        _material = _scrollingMaterial->Clone();
        _imageToScroll->SetMaterial(_material.get());
    }
    InitializeAnimationVariables();
}

void NeedsMeterParticleScroller::Update() {
    _currentParticleMoteAnimUVPair =
        Scrolled(_currentParticleMoteAnimUVPair,
                 {_particleUScrollData, _particleVScrollData, _particleU2ScrollData, _particleV2ScrollData});
    // The last two speeds are 0, so the z and w of the cloud offset stay at 0.75.
    _currentCloudMaskAnimUV = Scrolled(_currentCloudMaskAnimUV, {_cloudMaskUScrollData, _cloudMaskVScrollData, 0, 0});
    Material* material = _imageToScroll->GetMaterial();
    if (!material)
        return;
    material->SetVector("_UVOffset", _currentParticleMoteAnimUVPair);
    material->SetVector("_UVOffset2", -_currentParticleMoteAnimUVPair);
    material->SetVector("_CloudUVOffset", _currentCloudMaskAnimUV);
    material->SetFloat("_Cutoff", _cutoffValue);
    material->SetFloat("_CutoffSqr", _cutoffValue * _cutoffValue);
}

// Each component wraps at 1. With speed 0.005, fill 0.5 and a frame of 0.02 s, an offset grows by
// 0.00005.
QVector4D NeedsMeterParticleScroller::Scrolled(QVector4D offsets, QVector4D speeds) const {
    for (int i = 0; i < 4; ++i)
        offsets[i] = Math::Repeat(offsets[i] + speeds[i] * Time::Delta() * _cutoffValue, 1);
    return offsets;
}

} // namespace Quor::Tumbo
