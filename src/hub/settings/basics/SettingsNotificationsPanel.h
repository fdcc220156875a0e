#pragma once

#include "hub/settings/TabPanel.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// Asks about notifications, and is hidden once the profile says that the question has been put.
class SettingsNotificationsPanel : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* yesButton MEMBER _yesButton REQUIRED)

protected:
    void Awake() override;

private:
    void HandleYesTapped();

    TumboButton* _yesButton = nullptr;
};

} // namespace Quor::Tumbo
