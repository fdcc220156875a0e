/*
 * Finds out whether an item lies on something dark by walking up from it to the nearest item whose
 * `Surface` has a value of its own, and notifies the attached surfaces when such a value changes.
 */
#include "ui/theme/Surface.h"

#include "platform/scene/Scene.h"

namespace Quor::Tumbo {
namespace {

Surface* SurfaceOf(const QQuickItem* item) {
    return item->findChild<Surface*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

bool Surface::IsDark() const {
    for (auto* item = qobject_cast<QQuickItem*>(parent()); item; item = item->parentItem()) {
        // Merely reading `Surface.dark` attaches a surface without a value, so those are passed
        // over and the walk goes on.
        if (const Surface* surface = SurfaceOf(item); surface && surface->_isDark)
            return *surface->_isDark;
    }
    return true;
}

void Surface::SetDark(bool isDark) {
    auto* owner = qobject_cast<QQuickItem*>(parent());
    // An unset value equals neither true nor false, so the first assignment notifies even when it
    // is the default, true.
    if (std::exchange(_isDark, isDark) == isDark || !owner)
        return;
    ForEachItem(owner, [](const QQuickItem* item) {
        if (Surface* surface = SurfaceOf(item))
            emit surface->darkChanged();
    });
}

} // namespace Quor::Tumbo
