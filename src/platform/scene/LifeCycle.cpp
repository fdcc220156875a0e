#include "platform/scene/LifeCycle.h"

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/scene/Scene.h"

#include <QQuickWindow>

#include <private/qquickitem_p.h>

namespace Quor::Tumbo {
namespace {

std::vector<QPointer<SceneObject>> ObjectsUnder(QQuickItem* root) {
    const auto objects = FindAllInChildren<SceneObject>(root);
    return {objects.begin(), objects.end()};
}

/// Hiding a tree makes each item in it look for the delivery agent of its input, which it does by climbing to the
/// window's root until it has once found that no ancestor holds the agent of a sub-scene. What the root of the tree
/// finds holds for every item under it that holds no agent of its own, so that hiding a deep tree costs its size
/// rather than its size times its depth.
void SettleDeliveryAgents(QQuickItem* root) {
    QQuickItemPrivate* const rootData = QQuickItemPrivate::get(root);
    if (!rootData->window)
        return;
    rootData->deliveryAgent();
    if (rootData->maybeHasSubsceneDeliveryAgent)
        return;
    const auto settle = [](const auto& self, const QQuickItemPrivate* parent) -> void {
        for (QQuickItem* child : std::as_const(parent->childItems)) {
            QQuickItemPrivate* const data = QQuickItemPrivate::get(child);
            if (data->extra.isAllocated() && data->extra->subsceneDeliveryAgent)
                continue;
            data->maybeHasSubsceneDeliveryAgent = false;
            self(self, data);
        }
    };
    settle(settle, rootData);
}

int Depth(const QQuickItem* item) {
    int depth = 0;
    for (; item; item = item->parentItem())
        ++depth;
    return depth;
}

/// Parents before their children, and otherwise in the order given. Each depth is measured once, not at every
/// comparison.
std::vector<QPointer<SceneObject>> ParentsFirst(std::vector<QPointer<SceneObject>> objects) {
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i)
        order.emplace_back(Depth(objects[i]), i);
    std::ranges::sort(order);
    std::vector<QPointer<SceneObject>> sorted;
    sorted.reserve(objects.size());
    for (const auto& [depth, index] : order)
        sorted.push_back(std::move(objects[index]));
    return sorted;
}

} // namespace

LifeCycle& LifeCycle::Get() {
    return Runtime::Service<LifeCycle>();
}

// By index, and only as far as the list went at first: the calls add objects.
template <class Call>
void LifeCycle::ForEachActive(const Objects& objects, Call call) {
    for (std::size_t i = 0, count = objects.size(); i < count; ++i) {
        if (SceneObject* object = objects[i]; object && object->_isActive)
            Guard([&] { call(*object); });
    }
}

void LifeCycle::Wake(QQuickItem* root) {
    auto* object = qobject_cast<SceneObject*>(root);
    const bool isNew = object && !std::exchange(object->_isAwake, true);
    if (isNew) {
        _awake.emplace_back(object);
        Guard([&] { object->Awake(); });
    }
    const auto children = root->childItems();
    for (const auto& child : std::vector<QPointer<QQuickItem>>(children.begin(), children.end())) {
        if (child)
            Wake(child);
    }
    if (isNew) {
        object->_mayActivate = true;
        object->RefreshActive();
    }
}

void LifeCycle::WakeLater(SceneObject* object) {
    _toWake.emplace_back(object);
}

void LifeCycle::StartLater(SceneObject* object) {
    _toStart.emplace_back(object);
}

void LifeCycle::RunStarts() {
    while (!_toWake.empty() || !_toStart.empty()) {
        // QML completes children before their parents.
        for (const Objects completed = std::exchange(_toWake, {});
             const auto& object : completed | std::views::reverse) {
            if (object && !object->_isAwake)
                Wake(object);
        }
        // A parent starts before its children, as it wakes before them, so that what it hands them in its start is
        // there when theirs comes.
        const Objects starting = ParentsFirst(std::exchange(_toStart, {}));
        ForEachActive(starting, [this](SceneObject& object) {
            if (std::exchange(object._hasStarted, true))
                return;
            _updated.emplace_back(&object);
            _lateUpdated.emplace_back(&object);
            object.Start();
        });
    }
}

void LifeCycle::RunUpdates() {
    ForEachActive(_updated, [](SceneObject& object) { object.Update(); });
    std::erase_if(_updated, [](const auto& object) { return !object || !object->_wantsUpdate; });
}

void LifeCycle::RunLateUpdates() {
    ForEachActive(_lateUpdated, [](SceneObject& object) { object.LateUpdate(); });
    std::erase_if(_lateUpdated, [](const auto& object) { return !object || !object->_wantsLateUpdate; });
}

void LifeCycle::NotifyPause(bool isPaused) {
    ForEachActive(_awake, [=](SceneObject& object) { object.OnApplicationPause(isPaused); });
}

void LifeCycle::NotifyFocus(bool hasFocus) {
    ForEachActive(_awake, [=](SceneObject& object) { object.OnApplicationFocus(hasFocus); });
}

void LifeCycle::NotifyQuit() {
    ForEachActive(_awake, [](SceneObject& object) { object.OnApplicationQuit(); });
}

void LifeCycle::Destroy(QObject* object, Deletion deletion) {
    if (!object || IsAwaitingDeletion(object))
        return;
    _toDelete.emplace_back(object);
    if (deletion == Deletion::Later)
        _toDeleteLater.emplace_back(object);
    auto* item = qobject_cast<QQuickItem*>(object);
    if (!item)
        return;

    const Objects subtree = ObjectsUnder(item);
    for (const auto& each : subtree)
        each->_isDestroyed = true;
    for (const auto& each : subtree) {
        if (each)
            each->RefreshActive();
    }
    SettleDeliveryAgents(item);
    item->setVisible(false);
}

void LifeCycle::KeepUntilFrameEnd(std::shared_ptr<const void> object) {
    _toRelease.push_back(std::move(object));
}

bool LifeCycle::IsAwaitingDeletion(const QObject* object) const {
    return std::ranges::any_of(_toDelete, [=](const auto& each) { return each == object; }) ||
           std::ranges::any_of(_leftBehind, [=](const LeftBehind& each) { return each.object == object; });
}

void LifeCycle::End(QQuickItem* root) {
    for (const auto& object : ObjectsUnder(root)) {
        if (object && object->_isAwake && !std::exchange(object->_hasEnded, true)) {
            object->_isDestroyed = true;
            object->RefreshActive();
            Guard([&] { object->OnDestroy(); });
        }
    }
}

void LifeCycle::DeleteDestroyed() {
    AgeLeftBehind();
    while (!_toDelete.empty() || !_toRelease.empty()) {
        // Everything hears of its end before anything is deleted; `OnDestroy` may lengthen the list.
        for (std::size_t i = 0; i < _toDelete.size(); ++i) {
            if (auto* item = qobject_cast<QQuickItem*>(_toDelete[i]))
                End(item);
        }
        Routines::DropEnded();
        std::exchange(_toRelease, {}).clear();
        const auto later = std::exchange(_toDeleteLater, {});
        for (const auto& object : std::exchange(_toDelete, {})) {
            if (std::ranges::find(later, object) != later.end())
                LeaveBehind(object);
            else
                delete object.data();
        }
        std::erase(_awake, nullptr);
    }
}

// The holder takes the size of the place that the tree leaves, so that nothing in it is laid out anew.
void LifeCycle::LeaveBehind(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    QQuickItem* place = item ? item->parentItem() : nullptr;
    if (!place || !item->window()) {
        delete object;
        return;
    }
    auto* holder = new QQuickItem(item->window()->contentItem());
    holder->setVisible(false);
    holder->setSize(place->size());
    item->setParentItem(holder);
    _leftBehind.push_back({object, holder, 2});
}

void LifeCycle::AgeLeftBehind() {
    std::vector<LeftBehind> due;
    for (LeftBehind& each : _leftBehind) {
        if (--each.frames == 0)
            due.push_back(each);
    }
    std::erase_if(_leftBehind, [](const LeftBehind& each) { return each.frames <= 0; });
    for (const LeftBehind& each : due) {
        delete each.object.data();
        delete each.holder.data();
    }
}

void LifeCycle::DeleteLeftBehind() {
    for (const LeftBehind& each : std::exchange(_leftBehind, {})) {
        delete each.object.data();
        delete each.holder.data();
    }
}

} // namespace Quor::Tumbo
