/*
 * Fills a dialog with a widget for each cube slot and refreshes them together after a pause for
 * listening. Opening the dialog, the refresh button and a widget's OnRefresh all lead to
 * RefreshAll, which uses _isRefreshing to let one run go on at a time. The widgets can also switch
 * the shared dimmer themselves, through OnRefreshToggle.
 */
#include "hub/settings/cubes/swap/SettingsAdvancedCubeConnection.h"

#include "hub/settings/cubes/CubeSlots.h"
#include "hub/settings/cubes/swap/CubeConnectionWidget.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {
namespace {
constexpr float kFirstRefreshSeconds = 2.5f;
constexpr float kRefreshSeconds = 1;
} // namespace

void SettingsAdvancedCubeConnection::Awake() {
    _refreshButton->Initialize({this, &SettingsAdvancedCubeConnection::HandleRefreshButton}, "refresh_button",
                               LumEventDialogName());
    for (int slot = 0; slot < std::ssize(kCubeSlotTypes); ++slot) {
        auto* widget = Scene::Instantiate<CubeConnectionWidget>(_cubeConnectionWidget, _cubeConnectionWidgetParent);
        if (!widget)
            continue;
        // The widget is told its slot, since a skipped widget would shift the positions in the
        // list.
        widget->SetCubeIndex(slot);
        widget->OnRefresh += {this, &SettingsAdvancedCubeConnection::HandleRefreshButton};
        widget->OnRefreshToggle += {this, &SettingsAdvancedCubeConnection::ToggleRefresh};
        _cubeConnectionWidgets.push_back(widget);
    }
    StartRoutine(RefreshAll(kFirstRefreshSeconds));
}

void SettingsAdvancedCubeConnection::HandleRefreshButton() {
    StartRoutine(RefreshAll(kRefreshSeconds));
}

Routine SettingsAdvancedCubeConnection::RefreshAll(float timeToRefresh) {
    // The exchange sets the flag and yields its old value. A tap 1 second into the opening run of
    // 2.5 seconds gets true and ends here, while the first run carries on.
    if (std::exchange(_isRefreshing, true))
        co_return;
    ToggleRefresh(true);
    co_await RealSeconds(timeToRefresh);
    ToggleRefresh(false);
    for (CubeConnectionWidget* widget : _cubeConnectionWidgets)
        widget->Refresh();
    _isRefreshing = false;
}

} // namespace Quor::Tumbo
