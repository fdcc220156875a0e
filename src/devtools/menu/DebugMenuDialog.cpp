/*
 * Builds a tab for each pane description and shows the chosen pane with its frame and back button.
 * Initialize sorts the descriptions before numbering the tabs, and that sorted index is what taps,
 * OpenTab and the closing event carry. A tab tap closes the old pane and opens the new one a frame
 * later, while the back button only closes.
 */
#include "devtools/menu/DebugMenuDialog.h"

#include "devtools/menu/DebugMenuDialogTab.h"
#include "platform/scene/Scene.h"
#include "platform/text/Culture.h"
#include "ui/buttons/TumboButtonLegacy.h"

namespace Quor::Tumbo {

void DebugMenuDialog::Initialize(int /*lastOpenedTab*/) {
    const Culture culture = Culture::Current();
    // Sorts the list itself, so the indexes stay valid for later lookups; panes with equal names
    // keep their declared order.
    std::ranges::stable_sort(_debugContentPaneData, [&](const DebugContentPane* a, const DebugContentPane* b) {
        return culture.Compare(a->name, b->name) < 0;
    });
    for (int i = 0; i < _debugContentPaneData.size(); ++i) {
        auto* tab = Scene::Instantiate<DebugMenuDialogTab>(_tabButtonTemplate, _tabContainer);
        // A tab that could not be made leaves its number unused, so the others still match their
        // panes.
        if (!tab)
            continue;
        tab->Initialize(i, _debugContentPaneData[i]->name);
        tab->OnTabTapped += {this, &DebugMenuDialog::OnTabTapped};
    }
    _closeButton->Initialize({this, &DebugMenuDialog::OnDebugMenuCloseTap}, "debug_menu_close_button", "debug_menu");
    // Position 1 is the top of the list.
    PlainScrollView(_menuScrollRect).SetVerticalNormalizedPosition(1);
}

void DebugMenuDialog::OnTabTapped(int tabId) {
    CloseTab();
    StartRoutine(OpenAfterClosing(tabId));
}

Routine DebugMenuDialog::OpenAfterClosing(int tabId) {
    co_await NextFrame(); // so that the old pane's destruction handlers have run before the new one starts
    OpenTab(tabId);
}

void DebugMenuDialog::OpenTab(int tabNumber) {
    // With five panes, 0 to 4 are accepted and anything else is ignored.
    if (tabNumber < 0 || tabNumber >= _debugContentPaneData.size())
        return;
    _currentTab = tabNumber;
    // The pointers to the old frame, pane and back button are overwritten here, so an open pane
    // has to be closed first, as OnTabTapped does.
    _contentPaneWrapper = CreateUI(_contentPaneWrapperTemplate, _contentPaneContainer);
    _currentPaneObject = CreateUI(_debugContentPaneData[tabNumber]->paneTemplate, _contentPaneContainer);
    _backButtonInstance = qobject_cast<TumboButtonLegacy*>(CreateUI(_backButtonTemplate, _contentPaneContainer));
    if (_backButtonInstance)
        _backButtonInstance->Initialize({this, &DebugMenuDialog::CloseTab}, "debug_menu_back_button", "debug_menu");
    emit openPaneChanged();
}

void DebugMenuDialog::CloseTab() {
    // The back button may be what is being clicked: destruction waits for the frame's end.
    Destroy(_currentPaneObject);
    Destroy(_contentPaneWrapper);
    Destroy(_backButtonInstance);
    // Cleared by hand because the pane still exists until the frame's end, and OpenPaneName has to
    // be empty when the signal goes out.
    _currentPaneObject = nullptr;
    emit openPaneChanged();
}

void DebugMenuDialog::OnDebugMenuCloseTap() {
    if (_isClosed)
        return;
    // Set before the event is raised, so that neither a listener calling back nor a second tap
    // raises it again.
    _isClosed = true;
    OnDebugMenuClosed(_currentTab);
    Destroy(this);
}

QString DebugMenuDialog::OpenPaneName() const {
    // _currentTab keeps its value after a pane closes, so the pane pointer decides whether one is
    // open.
    return _currentPaneObject ? _debugContentPaneData.value(_currentTab)->name : QString();
}

QStringList DebugMenuDialog::PaneNames() const {
    QStringList names;
    for (const DebugContentPane* pane : _debugContentPaneData)
        names << pane->name;
    return names;
}

QQuickItem* DebugMenuDialog::CreateUI(const Template& source, QQuickItem* parent) {
    return Scene::Instantiate(source, parent);
}

} // namespace Quor::Tumbo
