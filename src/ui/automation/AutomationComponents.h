#pragma once

// The marks by which recorded scripts find a control. Each is a child of the control that it marks.

#include "platform/scene/SceneObject.h"

#include <QPointer>

namespace Quor::Tumbo {

/// What both marks have: the id that a script names, and the item that it acts on.
class AutomationMark : public SceneObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString automationId MEMBER Id NOTIFY idChanged)

public:
    QString Id;

signals:
    void idChanged();

protected:
    /// Its parent, unless another was set.
    QQuickItem* Target() const { return _target ? _target.data() : parentItem(); }
    void SetTarget(QQuickItem* item) { _target = item; }

private:
    QPointer<QQuickItem> _target;
};

/// Marks something that is clicked. Every button gives itself one when it is initialized.
class AutomationIdComponent : public AutomationMark {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* interactableObj READ InteractableObj WRITE SetInteractableObj)

public:
    QQuickItem* InteractableObj() const { return Target(); }
    void SetInteractableObj(QQuickItem* item) { SetTarget(item); }
};

/// Marks a control whose float property "value" is recorded and played back.
class AutomationValueComponent : public AutomationMark {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* valueBasedObj READ ValueBasedObj WRITE SetValueBasedObj)

public:
    QQuickItem* ValueBasedObj() const { return Target(); }
    void SetValueBasedObj(QQuickItem* item) { SetTarget(item); }
};

} // namespace Quor::Tumbo
