#pragma once

#include "platform/scene/SceneObject.h"

namespace Quor::Tumbo {

/// Destroys itself, with whatever it holds, once it has been active for its whole lifespan at a stretch.
class DestroySelf : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float lifespan_sec MEMBER _lifespan_sec)

protected:
    void OnEnable() override { _countdown = StartRoutine(DestroyLater()); }
    void OnDisable() override { _countdown.Stop(); }

private:
    Routine DestroyLater();

    float _lifespan_sec = 10;
    RoutineHandle _countdown;
};

} // namespace Quor::Tumbo
