/*
 * Holds the toggles by weak pointers: one that is destroyed is skipped when another turns on, and
 * its entry goes at the next Add.
 */
#include "ui/plain/PlainToggleGroup.h"

#include "ui/plain/PlainControls.h"

namespace Quor::Tumbo {

void PlainToggleGroup::Add(QQuickItem* toggle) {
    std::erase_if(_toggles, [](const QPointer<QQuickItem>& gone) { return gone.isNull(); });
    _toggles.emplace_back(toggle);
}

void PlainToggleGroup::TurnedOn(const QQuickItem* toggle) {
    for (const QPointer<QQuickItem>& other : _toggles) {
        if (other && other != toggle)
            PlainToggle(other).SetIsOnWithoutNotify(false);
    }
}

} // namespace Quor::Tumbo
