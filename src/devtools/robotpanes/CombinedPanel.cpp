#include "devtools/robotpanes/CombinedPanel.h"

#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void CombinedPanel::Start() {
    if (!UIManager::Instance() || !UIManager::GetUICanvas())
        return;
    // Made in their place at once, rather than on the canvas and then moved, so that they take the menu's font.
    for (const QUrl& child : _childPanels)
        UIManager::CreateUIElement(Template(child), _contentPanel);
}

} // namespace Quor::Tumbo
