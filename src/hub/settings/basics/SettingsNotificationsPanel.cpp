#include "hub/settings/basics/SettingsNotificationsPanel.h"

#include "data/save/DataPersistenceManager.h"
#include "ui/buttons/TumboButton.h"

namespace Quor::Tumbo {

void SettingsNotificationsPanel::Awake() {
    _yesButton->Initialize({this, &SettingsNotificationsPanel::HandleYesTapped}, "settings_notification_button",
                           "settings_notification_panel");
    // Now, so that it has no width when the settings work out where to scroll.
    if (DataPersistenceManager::Instance().Profile().OSNotificationsPermissionsPromptShown)
        setVisible(false);
}

void SettingsNotificationsPanel::HandleYesTapped() {
    DataPersistenceManager::Instance().Profile().OSNotificationsPermissionsPromptShown = true;
    setVisible(false);
}

} // namespace Quor::Tumbo
