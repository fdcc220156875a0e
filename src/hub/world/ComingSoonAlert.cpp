/*
 * Builds a one-button alert from localisation keys and a sprite and hands it to `UIManager`. No
 * handler is given for the button, and nothing is returned to the caller.
 */
#include "hub/world/ComingSoonAlert.h"

#include "ui/alerts/AlertModalData.h"
#include "ui/images/Sprites.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void OpenComingSoonAlert() {
    UIManager::OpenAlert({.LumEventAlertName = "coming_soon_alert",
                          .TitleLocKey = "hub.comingSoon.title",
                          .DescriptionLocKey = "hub.comingSoon.freeTime",
                          .PrimaryButtonData = AlertModalButtonData{"okay_button", "button.okay"},
                          .AlertIcon = Sprites::Art("robot/happy")});
}

} // namespace Quor::Tumbo
