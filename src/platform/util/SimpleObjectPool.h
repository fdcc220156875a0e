#pragma once

#include "platform/scene/Scene.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Quor::Tumbo {

/// Reusable objects, handed out first in, first out. An item that has no parent when it is made lives as long as the
/// pool; one that has may be destroyed with that parent at any time, and is then simply forgotten.
template <class T>
class SimpleObjectPool {
public:
    /// Gives null when it fails.
    using CreateFunction = Callback<T*()>;
    /// Is told true when the item is handed out and false when it comes back.
    using ResetFunction = Callback<void(T*, bool)>;

    SimpleObjectPool(CreateFunction create, ResetFunction reset, int initialPoolCount)
        : _createFunction(std::move(create)), _resetFunction(std::move(reset)) {
        CreatePoolObjects(initialPoolCount);
    }
    SimpleObjectPool(CreateFunction create, int initialPoolCount)
        : SimpleObjectPool(std::move(create), {}, initialPoolCount) {}

    /// How many items wait to be handed out.
    int Count() const { return static_cast<int>(_inactiveObjects.size()); }

    void CreatePoolObjects(int numItems) {
        for (int i = 0; i < numItems && !_markedAsDestroyed; ++i) {
            if (T* item = Create("SimpleObjectPool.CreatePoolObjects"))
                _inactiveObjects.emplace_back(item);
        }
    }

    /// Null when no item could be made.
    T* GetObjectFromPool() {
        if (_markedAsDestroyed)
            return nullptr;
        T* item = TakeQueued();
        if (!item)
            item = Create("SimpleObjectPool.GetObjectFromPool");
        if (item) {
            _resetFunction(item, true);
            _activeObjects.emplace_back(item);
        }
        return item;
    }

    void ReturnToPool(T* item) {
        if (_markedAsDestroyed)
            return;
        if (!item) {
            constexpr const char* kText = "Tried to return a null object to the pool!";
            Lum::Error("SimpleObjectPool.ReturnToPool", kText);
            throw std::invalid_argument(kText);
        }
        if (!Scene::IsDestroyed(item)) {
            _resetFunction(item, false);
            _inactiveObjects.emplace_back(item);
        }
        std::erase(_activeObjects, item);
    }

    void ReturnAllObjectsToPool() {
        for (const QPointer<T>& item : std::exchange(_activeObjects, {})) {
            if (item)
                ReturnToPool(item);
        }
    }

    /// Destroys the items that are in the scene, handed out or not. From then on the pool does nothing.
    void DestroyPool() {
        _markedAsDestroyed = true;
        _createFunction = {};
        _resetFunction = {};
        for (const QPointer<T>& item : std::exchange(_activeObjects, {}))
            Destroy(qobject_cast<QQuickItem*>(item));
        for (const QPointer<T>& item : std::exchange(_inactiveObjects, {}))
            Destroy(qobject_cast<QQuickItem*>(item));
    }

private:
    T* Create(const char* logSource) {
        T* item = _createFunction();
        if (!item)
            Lum::Error(logSource,
                       "Tried to create a pool object, but creation failed! " + ClassName(T::staticMetaObject));
        else if (!item->QObject::parent())
            item->setParent(&_keeper);
        return item;
    }

    T* TakeQueued() {
        while (!_inactiveObjects.empty()) {
            T* item = _inactiveObjects.front();
            _inactiveObjects.pop_front();
            if (!Scene::IsDestroyed(item))
                return item;
        }
        return nullptr;
    }

    CreateFunction _createFunction;
    ResetFunction _resetFunction;
    QObject _keeper;
    std::deque<QPointer<T>> _inactiveObjects;
    std::vector<QPointer<T>> _activeObjects;
    bool _markedAsDestroyed = false;
};

} // namespace Quor::Tumbo
