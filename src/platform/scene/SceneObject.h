#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Routine.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace Quor::Tumbo {

/// An item with a life cycle: `Awake`, `OnEnable`, `Start`, the updates, `OnDisable`, `OnDestroy`. It is made by
/// `Scene::Instantiate` or `Scene::Create` and ended by `Destroy`, never by `delete`.
class SceneObject : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool componentEnabled READ IsComponentEnabled WRITE SetComponentEnabled NOTIFY componentEnabledChanged)

public:
    explicit SceneObject(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    /// Switches this object's own behaviour off without hiding it or touching its children.
    void SetComponentEnabled(bool isEnabled);
    bool IsComponentEnabled() const { return _isComponentEnabled; }
    /// Between `OnEnable` and `OnDisable`: effectively visible, component enabled and not destroyed.
    bool IsActiveAndEnabled() const { return _isActive; }
    bool HasStarted() const { return _hasStarted; }
    /// True from the call of `Destroy` on it or an ancestor, although it lives until the frame's end.
    bool IsDestroyed() const { return _isDestroyed; }

    RoutineHandle StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
    void StopAllRoutines() { Routines::StopAll(this); }

signals:
    void componentEnabledChanged();

protected:
    /// Inside instantiation, with the authored values set, hidden or not; a parent before its children.
    virtual void Awake() {}
    /// Whenever it becomes active; children before their parent.
    virtual void OnEnable() {}
    /// Once, after its creator has had its say and before its first update; a parent before its children. A hidden
    /// object waits until it is shown.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// At the end of the frame in which it was destroyed, while its whole subtree still exists.
    virtual void OnDestroy() {}

    /// These three reach active objects only.
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class LifeCycle;

    // Override these freely. The defaults take the object off the list, which is why a subclass cannot call them.
    virtual void Update() { _wantsUpdate = false; }
    virtual void LateUpdate() { _wantsLateUpdate = false; }

    void RefreshActive();

    bool _isComponentEnabled = true;
    bool _isAwake = false;
    bool _mayActivate = false;
    bool _isActive = false;
    bool _hasStarted = false;
    bool _isDestroyed = false;
    bool _hasEnded = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace Quor::Tumbo
