/*
 * Labels the tab's button, names it after the pane, as in "debug_tab_Log", and makes clicks report
 * the stored index.
 */
#include "devtools/menu/DebugMenuDialogTab.h"

namespace Quor::Tumbo {

void DebugMenuDialogTab::Initialize(int tabId, const QString& tabName) {
    _id = tabId;
    const PlainButton button(_buttonItem);
    button.SetText(tabName);
    button.Item()->setObjectName("debug_tab_" + tabName);
    button.OnClick({this, &DebugMenuDialogTab::OnTabButtonTapped});
}

} // namespace Quor::Tumbo
