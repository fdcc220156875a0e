/*
 * Puts QML items on the canvas and takes them off again. Built and adopted items go into the
 * current layer unless a parent is given, and are then woken through `LifeCycle`; the kept layer
 * holds what outlives a `Load`. Destroyed items are deleted only in `LifeCycle::DeleteDestroyed`,
 * so after a `Load` the old scene still exists beside the new one for a while.
 */
#include "platform/scene/Scene.h"

#include "platform/core/Runtime.h"
#include "platform/scene/Coordinates.h"
#include "platform/scene/LifeCycle.h"
#include "platform/scene/PhoneScreen.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <private/qquickitem_p.h>

namespace Quor::Tumbo {
namespace {

/// The two layers of the canvas. It ends the scenes in order when the run ends.
class SceneLayers : public QObject {
public:
    SceneLayers() { Runtime::Ending += {this, &SceneLayers::End}; }

    static void DestroyChildren(QQuickItem* layer) {
        for (QQuickItem* child : layer->childItems())
            Destroy(child);
    }

    QQuickItem* const current = NewLayer();
    QQuickItem* const kept = NewLayer();

private:
    static QQuickItem* NewLayer() {
        auto* layer = new QQuickItem(PhoneScreen::Get().Canvas());
        FillParent(layer);
        return layer;
    }

    void End() {
        // Only active objects hear of the quit, so it has to go out before anything is destroyed.
        LifeCycle::Get().NotifyQuit();
        // Ending one object can make another, such as the next modal of a queue.
        while (!current->childItems().empty() || !kept->childItems().empty()) {
            DestroyChildren(current->childItems().empty() ? kept : current);
            // `Destroy` leaves the items in their layer; without this call the loop would never
            // find it empty.
            LifeCycle::Get().DeleteDestroyed();
        }
        // Trees that were to be deleted later have moved to holders outside both layers, where the
        // loop does not count them.
        LifeCycle::Get().DeleteLeftBehind();
    }
};

/// A complete copy that has not been woken.
QQuickItem* Build(const QMetaObject& type, const Template& source, QQuickItem* parent, const QVariantMap& properties) {
    if (!source)
        Lum::Error("Scene.Instantiate", "No template for a " + ClassName(type));
    QQmlComponent* component = source.Component();
    if (!component)
        return nullptr;

    QQmlContext* context = component->creationContext();
    // The object stays unfinished until `completeCreate`, so that its completion handlers already
    // see the parent and the given properties. Until the release below, the `unique_ptr` deletes
    // it on failure, even if it has a parent by then.
    std::unique_ptr<QObject> object(component->beginCreate(context ? context : Template::Engine().rootContext()));
    auto* item = qobject_cast<QQuickItem*>(object.get());
    if (item) {
        Scene::Reparent(item, parent ? parent : Scene::Root());
        component->setInitialProperties(item, properties);
    }
    if (object)
        component->completeCreate();
    if (component->isError() || !item || !type.cast(item)) {
        Lum::Error("Scene.Instantiate",
                   "No " + ClassName(type) + " from " + component->url().toString() + ' ' + component->errorString());
        return nullptr;
    }
    QQmlEngine::setObjectOwnership(object.release(), QQmlEngine::CppOwnership);
    return item;
}

} // namespace

void Destroy(QObject* object) {
    LifeCycle::Get().Destroy(object);
}

void DestroyAndDeleteLater(QObject* object) {
    LifeCycle::Get().Destroy(object, LifeCycle::Deletion::Later);
}

void KeepUntilFrameEnd(std::shared_ptr<const void> object) {
    LifeCycle::Get().KeepUntilFrameEnd(std::move(object));
}

QQuickItem* Scene::InstantiateAs(const QMetaObject& type, const Template& source, QQuickItem* parent,
                                 const QVariantMap& properties) {
    QQuickItem* item = Build(type, source, parent, properties);
    if (!item)
        return nullptr;
    // The item's own name goes first, then the template's, then the class: a nameless item from a
    // template named `Card` becomes `Card(Clone)`. It is set before `Wake`, so that `Awake` can
    // read it.
    QString name = item->objectName().isEmpty() ? source.Name() : item->objectName();
    item->setObjectName((name.isEmpty() ? ClassName(*item->metaObject()) : name) + "(Clone)");
    LifeCycle::Get().Wake(item);
    return item;
}

bool Scene::Inspect(const Template& source, const std::function<void(const QQuickItem&)>& look) {
    // The copy lies in the current layer while `look` runs and is deleted on return, so `look`
    // must not keep a reference to it.
    const std::unique_ptr<QQuickItem> copy(Build(QQuickItem::staticMetaObject, source, nullptr, {}));
    if (copy)
        look(*copy);
    return copy != nullptr;
}

void Scene::Adopt(QQuickItem* item, QQuickItem* parent) {
    if (item->objectName().isEmpty())
        item->setObjectName(ClassName(*item->metaObject()));
    Reparent(item, parent ? parent : Root());
    LifeCycle::Get().Wake(item);
}

void Scene::Reparent(QQuickItem* item, QQuickItem* parent) {
    // The first parent decides who deletes the item, the second where it is drawn.
    item->setParent(parent);
    item->setParentItem(parent);
}

QQuickItem* Scene::Load(const Template& scene) {
    SceneLayers::DestroyChildren(Root());
    return Instantiate(scene);
}

void Scene::KeepAcrossLoads(QQuickItem* item) {
    Reparent(item, Runtime::Service<SceneLayers>().kept);
}

QQuickItem* Scene::Root() {
    return Runtime::Service<SceneLayers>().current;
}

bool Scene::IsDestroyed(const QObject* object) {
    if (const auto* sceneObject = qobject_cast<const SceneObject*>(object))
        return sceneObject->IsDestroyed();
    // Null counts as destroyed. Of objects that are no scene objects, only those handed to
    // `Destroy` themselves are found here, not the plain items beneath them.
    return !object || LifeCycle::Get().IsAwaitingDeletion(object);
}

int SiblingIndex(const QQuickItem* item) {
    return item->parentItem() ? int(item->parentItem()->childItems().indexOf(item)) : 0;
}

void SetSiblingIndex(QQuickItem* item, int index) {
    if (!item->parentItem())
        return;
    const auto siblings = item->parentItem()->childItems();
    const int from = SiblingIndex(item);
    // With A, B, C, D, moving A to 2 stacks it after C and gives B, C, A, D; moving D to 1 stacks
    // it before B and gives A, D, B, C. An index beyond either end means that end.
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (to < from)
        item->stackBefore(siblings[to]);
    else if (to > from)
        item->stackAfter(siblings[to]);
}

void MoveToFront(QQuickItem* item) {
    SetSiblingIndex(item, std::numeric_limits<int>::max());
}

bool IsShownItself(QQuickItem* item) {
    return QQuickItemPrivate::get(item)->explicitVisible; // the public API tells only the effective state
}

void ForceLayout(QQuickItem* root) {
    // Sizes travel up from the content, then places travel down from the containers. What is laid out late, as a
    // label's text is, may send sizes up once more.
    constexpr int kMostRounds = 4;
    const auto items = FindAllInChildren<QQuickItem>(root);
    // An item may be deleted while others are polished, hence the guarded pointers; items added
    // meanwhile are not in the list.
    const std::vector<QPointer<QQuickItem>> guarded(items.begin(), items.end());
    const auto polish = [](const QPointer<QQuickItem>& item) {
        if (item)
            item->ensurePolished();
    };
    const auto places = [&] {
        std::vector<QRectF> rectangles;
        for (const QPointer<QQuickItem>& item : guarded)
            rectangles.push_back(item ? QRectF(item->position(), item->size()) : QRectF());
        return rectangles;
    };
    for (int round = 0; round < kMostRounds; ++round) {
        const std::vector<QRectF> before = places();
        std::for_each(guarded.rbegin(), guarded.rend(), polish);
        std::for_each(guarded.begin(), guarded.end(), polish);
        // A round that moves and resizes nothing ends the work early.
        if (places() == before)
            return;
    }
}

QQuickItem* FindByName(const QString& name, QQuickItem* root) {
    QQuickItem* found = nullptr;
    ForEachItem(root ? root : PhoneScreen::Get().Canvas(), [&](QQuickItem* item) {
        // The walk goes on after a hit, so the first match has to be held. Passing over destroyed
        // objects keeps those of a scene just replaced from hiding their successors.
        if (!found && item->objectName() == name && !Scene::IsDestroyed(item))
            found = item;
    });
    return found;
}

} // namespace Quor::Tumbo
