#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// Lets bubbles drift through a needs meter: the fuller it is, the faster.
class NeedsMeterParticleScroller : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* imageToScroll MEMBER _imageToScroll REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Material* scrollingMaterial MEMBER _scrollingMaterial)
    /// Turns a second in a full meter: u and v of the first layer of particles, then of the second.
    Q_PROPERTY(QVector4D particleScrollSpeeds MEMBER _particleScrollSpeeds)
    /// The same for the cloud that lets them shine through.
    Q_PROPERTY(QVector2D cloudMaskScrollSpeeds MEMBER _cloudMaskScrollSpeeds)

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
    QVector4D _particleScrollSpeeds{kDefaultSpeed, kDefaultSpeed, kDefaultSpeed, kDefaultSpeed};
    QVector2D _cloudMaskScrollSpeeds{kDefaultSpeed, kDefaultSpeed};

    std::unique_ptr<Material> _material;
    QVector4D _currentParticleMoteAnimUVPair;
    QVector4D _currentCloudMaskAnimUV;
    float _cutoffValue = 0;
};

} // namespace Quor::Tumbo
