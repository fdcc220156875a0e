#include "hub/world/ComingSoonAlert.h"

#include "ui/alerts/AlertModalData.h"
#include "ui/images/Sprites.h"
#include "ui/manager/UIManager.h"

namespace Quor::Tumbo {

void OpenComingSoonAlert(HubPage page) {
    static constexpr std::array kDescriptionKeys{"hub.comingSoon.games", "hub.comingSoon.tricks",
                                                 "hub.comingSoon.freeTime"};
    UIManager::OpenAlert({.LumEventAlertName = "coming_soon_alert",
                          .TitleLocKey = "hub.comingSoon.title",
                          .DescriptionLocKey = kDescriptionKeys[std::size_t(page)],
                          .PrimaryButtonData = AlertModalButtonData{"okay_button", "button.okay"},
                          .AlertIcon = Sprites::Art("robot/happy")});
}

} // namespace Quor::Tumbo
