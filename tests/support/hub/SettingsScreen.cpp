/*
 * Finds the settings panel around a button and scrolls its view to centre it, stopping at either
 * end.
 */
#include "support/hub/SettingsScreen.h"

#include "hub/settings/TabPanel.h"
#include "support/ui/UiTest.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/inputs/ScrollRect.h"

namespace Quor::Tumbo::Testing::Screen {

void ScrollToSetting(const QString& automationId) {
    auto* panel = FindInParents<TabPanel>(FindButton(automationId));
    if (!panel)
        throw std::runtime_error("No panel of the settings has " + automationId.toStdString());
    auto* view = FindInParents<ScrollRect>(panel);
    // The positions and widths read below depend on a finished layout.
    ForceLayout(view);
    const qreal margin = view->Content()->x();
    // With a view 1000 wide, content 2960, margin 20 and a 200 wide panel at 900, travel is 2000,
    // left 520 and the position 0.26.
    const qreal travel = view->Content()->width() + 2 * margin - view->width();
    const qreal left = margin + panel->x() - (view->width() - panel->width()) / 2;
    view->SetHorizontalNormalizedPosition(float(std::clamp(left / travel, 0.0, 1.0)));
}

} // namespace Quor::Tumbo::Testing::Screen
