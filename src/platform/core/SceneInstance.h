#pragma once

#include "platform/core/Lum.h"
#include "platform/core/Runtime.h"

namespace Quor::Tumbo {

/// The weak reference behind the static `Instance()` of a component that there is one of.
template <class T>
class SceneInstance {
public:
    /// Null before it is set and after its object has been destroyed.
    static T* Find() {
        const auto* slot = Runtime::Find<SceneInstance>();
        return slot ? slot->_object.data() : nullptr;
    }

    /// As `Find`, but a missing instance is logged as the caller's mistake.
    static T* Get() {
        T* object = Find();
        if (!object) {
            const QString name = ClassName(T::staticMetaObject);
            Lum::Error(name + ".NullInstance", "Do not access " + name + " until start");
            Lum::Debug(name + ".NullInstance.StackTrace", StackTrace());
        }
        return object;
    }

    static void Set(T* object) { Runtime::Service<SceneInstance>()._object = object; }

    /// As `Set`, but replacing another instance is logged.
    static void Claim(T* object) {
        if (const T* other = Find(); other && other != object) {
            const QString name = ClassName(T::staticMetaObject);
            Lum::Error(name + ".DuplicateInstance", name + " Instance already exists");
        }
        Set(object);
    }

private:
    QPointer<T> _object;
};

} // namespace Quor::Tumbo
