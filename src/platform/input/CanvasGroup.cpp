#include "platform/input/CanvasGroup.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {
namespace {

/// Each item's group, by its item: a pointer area asks every ancestor of what is touched at each move of a finger,
/// which a search of each ancestor's children would make slow. Never destroyed, since items may outlive statics.
QHash<const QQuickItem*, CanvasGroup*>& Groups() {
    static auto* groups = new QHash<const QQuickItem*, CanvasGroup*>;
    return *groups;
}

} // namespace

CanvasGroup::CanvasGroup(QQuickItem* item) : QObject(item), _item(item) {
    Groups().insert(item, this);
}

// The item is being destroyed, so it serves only as the table's key.
CanvasGroup::~CanvasGroup() {
    Groups().remove(_item);
}

CanvasGroup& CanvasGroup::Of(QQuickItem* item) {
    CanvasGroup* group = Find(item);
    return group ? *group : *new CanvasGroup(item);
}

CanvasGroup* CanvasGroup::Find(const QQuickItem* item) {
    return Groups().value(item);
}

CanvasGroup* CanvasGroup::qmlAttachedProperties(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? &Of(item) : nullptr;
}

bool CanvasGroup::IsInteractable(const QQuickItem* item) {
    return AllGroupsAllow(item, &CanvasGroup::_interactable);
}

bool CanvasGroup::ReceivesTouches(const QQuickItem* item) {
    return AllGroupsAllow(item, &CanvasGroup::_blocksTouches);
}

bool CanvasGroup::AllGroupsAllow(const QQuickItem* item, bool CanvasGroup::*flag) {
    for (; item; item = item->parentItem()) {
        const CanvasGroup* group = Find(item);
        if (group && (!(group->*flag) || group->_ignoreParentGroups))
            return group->*flag;
    }
    return true;
}

void CanvasGroup::Set(bool& flag, bool value) {
    if (std::exchange(flag, value) == value)
        return;
    // A pointer area asks at each press; Qt's scroll views and text fields have to be told.
    ForEachItem(_item, [](QQuickItem* item) {
        if (item->inherits("QQuickFlickable"))
            item->setAcceptedMouseButtons(ReceivesTouches(item) ? Qt::LeftButton : Qt::NoButton);
        else if (item->inherits("QQuickTextInput") || item->inherits("QQuickControl"))
            item->setEnabled(ReceivesTouches(item) && IsInteractable(item));
    });
    emit changed();
}

} // namespace Quor::Tumbo
