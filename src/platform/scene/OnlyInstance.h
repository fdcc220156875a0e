#pragma once

#include "platform/core/SceneInstance.h"
#include "platform/scene/Scene.h"

namespace Quor::Tumbo {

/// For the `OnEnable` of a component whose second copy destroys itself. True only when the object has just become the
/// instance, so that what follows runs once however often it is enabled.
template <class T>
bool BecomeOnlyInstance(T* object) {
    T* current = SceneInstance<T>::Find();
    if (Scene::IsDestroyed(current)) {
        SceneInstance<T>::Set(object);
        return true;
    }
    if (current != object)
        Destroy(object);
    return false;
}

} // namespace Quor::Tumbo
