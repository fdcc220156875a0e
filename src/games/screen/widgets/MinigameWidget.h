#pragma once

#include "platform/graphics/Color.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tween.h"

namespace Quor::Tumbo {

/// A piece of the shared minigame screen. It slides in from an offset with an overshoot and out to an offset; the
/// screen plays the two and destroys the widget at the end of its exit.
class MinigameWidget : public SceneObject {
    Q_OBJECT

public:
    using SceneObject::SceneObject;

    virtual void DestroyWidgetImmediately();
    /// Built now and returned unplayed, so that the caller can join it into a sequence of its own.
    virtual Tween CreateOpenAnimSequence() = 0;
    virtual Tween CreateOpenAnimSequence(float xOffset, float yOffset, float duration);
    virtual Tween CreateCloseAnimSequence() = 0;
    virtual Tween CreateCloseAnimSequence(float xOffset, float yOffset, float duration);

    Tween OpenSequence;
    Tween CloseSequence;

protected:
    static constexpr float kAnimationSeconds = 0.25f;

    void OnDestroy() override;
};

} // namespace Quor::Tumbo
