#pragma once

#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

/// A screen's template and its one copy. As a `MEMBER` property it is authored as the template's URL.
template <class T>
class ScreenSlot {
public:
    operator QUrl() const { return _prefab; }
    bool operator==(const QUrl& prefab) const { return _prefab == prefab; }
    void operator=(const QUrl& prefab) { _prefab = prefab; }

    /// Null from the moment that the copy is destroyed, by whomever.
    T* Get() const { return Scene::IsDestroyed(_instance) ? nullptr : _instance.data(); }
    T* operator->() const { return Get(); }
    bool Exists() const { return Get() != nullptr; }

    /// Makes the copy under `parent`, or else on the main canvas. Returns null when there already is one.
    T* CreateIfMissing(QQuickItem* parent) {
        if (Exists())
            return nullptr;
        _instance = UIManager::CreateUIElement<T>(_prefab, parent);
        return _instance;
    }
    void SetShown(bool isShown) const {
        if (Exists())
            _instance->setVisible(isShown);
    }
    void Destroy() { Tumbo::Destroy(std::exchange(_instance, nullptr)); }

private:
    QUrl _prefab;
    QPointer<T> _instance;
};

} // namespace Quor::Tumbo
