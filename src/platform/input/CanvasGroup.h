#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Quor::Tumbo {

/// Switches for a whole subtree, attached to any item: `CanvasGroup::Of(item)`, or `CanvasGroup.blocksTouches: false`
/// in a template. A group's alpha is simply its item's opacity.
class CanvasGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CanvasGroup is an attached property")
    QML_ATTACHED(CanvasGroup)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY changed)
    Q_PROPERTY(bool blocksTouches READ BlocksTouches WRITE SetBlocksTouches NOTIFY changed)
    Q_PROPERTY(bool ignoreParentGroups READ IgnoreParentGroups WRITE SetIgnoreParentGroups NOTIFY changed)

public:
    /// Adds the group on first use.
    static CanvasGroup& Of(QQuickItem* item);
    static CanvasGroup* Find(const QQuickItem* item);
    static CanvasGroup* qmlAttachedProperties(QObject* object);

    /// What the groups of the item and its ancestors say together.
    static bool IsInteractable(const QQuickItem* item);
    static bool ReceivesTouches(const QQuickItem* item);

    /// Off: controls that ask `IsInteractable` do not respond, but still take the touch.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { Set(_interactable, interactable); }
    /// Off: touches fall through to what lies beneath.
    bool BlocksTouches() const { return _blocksTouches; }
    void SetBlocksTouches(bool blocksTouches) { Set(_blocksTouches, blocksTouches); }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignores) { Set(_ignoreParentGroups, ignores); }

signals:
    void changed();

private:
    explicit CanvasGroup(QQuickItem* item);
    ~CanvasGroup() override;

    static bool AllGroupsAllow(const QQuickItem* item, bool CanvasGroup::*flag);
    void Set(bool& flag, bool value);

    QQuickItem* const _item;
    bool _interactable = true;
    bool _blocksTouches = true;
    bool _ignoreParentGroups = false;
};

} // namespace Quor::Tumbo
