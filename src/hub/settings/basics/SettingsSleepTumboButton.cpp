/*
 * The button only asks PauseManager for its confirmation dialog; the sleep itself is left to that
 * dialog, and without a PauseManager a tap does nothing.
 */
#include "hub/settings/basics/SettingsSleepTumboButton.h"

#include "ui/buttons/TumboButton.h"
#include "ui/pause/PauseManager.h"

namespace Quor::Tumbo {

void SettingsSleepTumboButton::Awake() {
    const auto askToSleep = [] {
        if (PauseManager* pauseManager = PauseManager::Instance())
            pauseManager->OpenConfirmSleepTumboDialog(false);
    };
    _sleepTumboButton->Initialize({this, askToSleep}, "settings_sleep_tumbo_button", "settings_sleep_tumbo_panel");
}

} // namespace Quor::Tumbo
