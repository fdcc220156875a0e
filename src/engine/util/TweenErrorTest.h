#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Put into a scene, it tries out that a tween survives its target: it starts one and destroys itself at once.
class TweenErrorTest : public SceneObject {
    Q_OBJECT
    QML_ELEMENT

protected:
    void Start() override;
};

} // namespace Quor::Tumbo
