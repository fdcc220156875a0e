#include "devtools/robotpanes/CombinedPanel.h"

#include "platform/scene/Scene.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void CombinedPanel::Start() {
    if (!UIManager::Instance())
        return;
    for (const QUrl& child : _childPanels) {
        if (QQuickItem* pane = UIManager::CreateUIElement(Template(child)))
            Scene::Reparent(pane, _contentPanel);
    }
}

} // namespace Quor::Tumbo
