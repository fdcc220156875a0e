#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// Lets bubbles drift through a needs meter: the fuller it is, the faster.
class NeedsMeterParticleScroller : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* imageToScroll MEMBER _imageToScroll REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Material* scrollingMaterial MEMBER _scrollingMaterial)
    /// Turns a second in a full meter: for two layers of particles, and for the cloud that lets them shine through.
    Q_PROPERTY(float particleUScrollData MEMBER _particleUScrollData)
    Q_PROPERTY(float particleVScrollData MEMBER _particleVScrollData)
    Q_PROPERTY(float particleU2ScrollData MEMBER _particleU2ScrollData)
    Q_PROPERTY(float particleV2ScrollData MEMBER _particleV2ScrollData)
    Q_PROPERTY(float cloudMaskUScrollData MEMBER _cloudMaskUScrollData)
    Q_PROPERTY(float cloudMaskVScrollData MEMBER _cloudMaskVScrollData)

public:
    void SetFillValue(float fill) { _cutoffValue = fill; }
    void InitializeAnimationVariables();

protected:
    void Start() override;

private:
    static constexpr float kDefaultSpeed = 0.005f;

    void Update() override;
    QVector4D Scrolled(QVector4D offsets, QVector4D speeds) const;

    TumboImage* _imageToScroll = nullptr;
    Material* _scrollingMaterial = nullptr;
    float _particleUScrollData = kDefaultSpeed;
    float _particleVScrollData = kDefaultSpeed;
    float _particleU2ScrollData = kDefaultSpeed;
    float _particleV2ScrollData = kDefaultSpeed;
    float _cloudMaskUScrollData = kDefaultSpeed;
    float _cloudMaskVScrollData = kDefaultSpeed;

    std::unique_ptr<Material> _material;
    QVector4D _currentParticleMoteAnimUVPair;
    QVector4D _currentCloudMaskAnimUV;
    float _cutoffValue = 0;
};

} // namespace Quor::Tumbo
