#pragma once

// The marks by which recorded scripts find a control. Each is a child of the control that it marks.

#include "platform/scene/SceneObject.h"

#include <QPointer>

namespace Quor::Tumbo {

/// Marks something that is clicked. Every button gives itself one when it is initialized.
class AutomationIdComponent : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString automationId MEMBER Id NOTIFY idChanged)
    Q_PROPERTY(QQuickItem* interactableObj READ InteractableObj WRITE SetInteractableObj)

public:
    /// Its parent, unless another was set.
    QQuickItem* InteractableObj() const { return _interactableObj ? _interactableObj.data() : parentItem(); }
    void SetInteractableObj(QQuickItem* item) { _interactableObj = item; }

    QString Id;

signals:
    void idChanged();

private:
    QPointer<QQuickItem> _interactableObj;
};

/// Marks a control whose float property "value" is recorded and played back.
class AutomationValueComponent : public SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString automationId MEMBER Id NOTIFY idChanged)
    Q_PROPERTY(QQuickItem* valueBasedObj READ ValueBasedObj WRITE SetValueBasedObj)

public:
    /// Its parent, unless another was set.
    QQuickItem* ValueBasedObj() const { return _valueBasedObj ? _valueBasedObj.data() : parentItem(); }
    void SetValueBasedObj(QQuickItem* item) { _valueBasedObj = item; }

    QString Id;

signals:
    void idChanged();

private:
    QPointer<QQuickItem> _valueBasedObj;
};

} // namespace Quor::Tumbo
