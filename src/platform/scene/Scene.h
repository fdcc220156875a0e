#pragma once

#include "platform/core/Lum.h"
#include "platform/scene/Template.h"

#include <QQuickItem>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

namespace Quor::Tumbo {

/// Disables and hides it at once. At the frame's end `OnDestroy` runs on its whole subtree, and only then is it
/// deleted, so an object may destroy itself from its own handler. Takes any `QObject`, or null.
void Destroy(QObject* object);

/// The same, but a tree that is large to delete, such as a screen that another takes the place of, leaves the scene at
/// the frame's end and is deleted only at the end of the frame after next: the frame that builds what follows it, and
/// the one that shows it, do not also pay for its deletion.
void DestroyAndDeleteLater(QObject* object);

/// The same deferral for a plain object that is dropped from inside one of its own methods.
void KeepUntilFrameEnd(std::shared_ptr<const void> object);

/// Makes scene objects and replaces the scene that they live in.
class Scene {
public:
    /// A copy of the template, named after it with "(Clone)", as the last child of `parent` (of the scene, if null).
    /// It has had `Awake` and `OnEnable`. Null, with an error logged, when it cannot be made or its root is no `T`.
    template <class T = QQuickItem>
    static T* Instantiate(const Template& source, QQuickItem* parent = nullptr, const QVariantMap& properties = {}) {
        return static_cast<T*>(InstantiateAs(T::staticMetaObject, source, parent, properties));
    }

    /// Shows `look` a copy that never wakes and is gone when this returns, for reading what the template authors.
    /// False, with an error logged, when it cannot be made.
    static bool Inspect(const Template& source, const std::function<void(const QQuickItem&)>& look);

    /// A component without a template, as the last child of `parent` (of the scene, if null).
    template <class T, class... Args>
    static T* Create(QQuickItem* parent = nullptr, Args&&... args) {
        auto* object = new T(std::forward<Args>(args)...);
        Adopt(object, parent);
        return object;
    }

    /// Takes ownership of an item made in C++ and wakes it.
    static void Adopt(QQuickItem* item, QQuickItem* parent = nullptr);
    /// Moves it, with its ownership, to the end of another parent's children.
    static void Reparent(QQuickItem* item, QQuickItem* parent);

    /// Destroys the current scene and instantiates `scene` in its place.
    static QQuickItem* Load(const Template& scene);
    /// Moves it above every scene, where `Load` leaves it alone. At the end of the run it outlives the scene.
    static void KeepAcrossLoads(QQuickItem* item);
    /// The canvas-sized parent of the current scene.
    static QQuickItem* Root();

    /// Also true for null.
    static bool IsDestroyed(const QObject* object);

private:
    static QQuickItem* InstantiateAs(const QMetaObject& type, const Template& source, QQuickItem* parent,
                                     const QVariantMap& properties);
};

/// Sibling order is draw, hit and layout order: the last child is on top.
int SiblingIndex(const QQuickItem* item);
/// The index is clamped.
void SetSiblingIndex(QQuickItem* item, int index);
void MoveToFront(QQuickItem* item);

/// The item's own `visible` flag, whatever its ancestors say.
bool IsShownItself(QQuickItem* item);

/// Lays the subtree out now instead of before the next drawing.
void ForceLayout(QQuickItem* root);

/// Visits `root` and its descendants, parents first.
template <class Visit>
void ForEachItem(QQuickItem* root, const Visit& visit) {
    visit(root);
    // Held as const, the copy shares the item's own list: iterating a mutable one would copy it for every item.
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children)
        ForEachItem(child, visit);
}

/// `root` and its descendants of type `T`, hidden ones too, parents first. Only Qt's meta-objects are asked, since
/// the web engine's own items are built without C++'s type information.
template <class T>
std::vector<T*> FindAllInChildren(QQuickItem* root) {
    std::vector<T*> found;
    ForEachItem(root, [&](QQuickItem* item) {
        if (T* match = qobject_cast<T*>(item))
            found.push_back(match);
    });
    return found;
}

template <class T>
T* FindInChildren(QQuickItem* root) {
    const auto found = FindAllInChildren<T>(root);
    return found.empty() ? nullptr : found.front();
}

/// `item` or its nearest ancestor of type `T`.
template <class T>
T* FindInParents(QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (T* match = dynamic_cast<T*>(item))
            return match;
    }
    return nullptr;
}

/// The first item under `root` (under the whole canvas, if null) with this `objectName` that is not destroyed.
QQuickItem* FindByName(const QString& name, QQuickItem* root = nullptr);

} // namespace Quor::Tumbo
