/*
 * Folds the component's own switch, Qt's effective visibility and the life-cycle flags into one
 * active state, and runs `OnEnable` or `OnDisable` only when that state flips.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Guard.h"
#include "platform/scene/LifeCycle.h"

namespace Quor::Tumbo {

void SceneObject::SetComponentEnabled(bool isEnabled) {
    if (std::exchange(_isComponentEnabled, isEnabled) == isEnabled)
        return;
    RefreshActive();
    emit componentEnabledChanged();
}

void SceneObject::componentComplete() {
    QQuickItem::componentComplete();
    LifeCycle::Get().WakeLater(this);
}

void SceneObject::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged)
        RefreshActive();
}

void SceneObject::RefreshActive() {
    const bool isActive = _mayActivate && _isComponentEnabled && !_isDestroyed && isVisible();
    // Stored before the handler runs, so a handler that hides or disables its own object re-enters
    // here and compares with the new state.
    if (std::exchange(_isActive, isActive) == isActive)
        return;
    if (isActive && !_hasStarted)
        LifeCycle::Get().StartLater(this);
    Guard([&] { isActive ? OnEnable() : OnDisable(); });
}

} // namespace Quor::Tumbo
