/*
 * Hides the parent item on start; without a parent, nothing happens.
 */
#include "devtools/menu/DeactivateIfNotDebug.h"

namespace Quor::Tumbo {

void DeactivateIfNotDebug::Start() {
    if (QQuickItem* target = parentItem())
        target->setVisible(false);
}

} // namespace Quor::Tumbo
