#pragma once

#include "ui/images/TumboImage.h"

namespace Quor::Tumbo {

/// Now and then sweeps a band of light over the shape of its mask image.
class QuorAnimateGlint : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboImage* maskImage MEMBER _maskImage)
    /// The higher, the rarer; a sweep begins every half of this many seconds.
    Q_PROPERTY(float glintRateModifier MEMBER _glintRateModifier)
    /// The higher, the faster; at 5 a sweep takes 0.8 seconds.
    Q_PROPERTY(float glintSpeedModifier MEMBER _glintSpeedModifier)

public:
    void EnableGlint(bool enable);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Update() override;

    TumboImage* _maskImage = nullptr;
    float _glintRateModifier = 8;
    float _glintSpeedModifier = 5;
    Material* _glintMaterial = nullptr;
};

} // namespace Quor::Tumbo
