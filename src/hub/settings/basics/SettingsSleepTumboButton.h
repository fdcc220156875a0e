#pragma once

#include "hub/settings/TabPanel.h"

Q_MOC_INCLUDE("ui/buttons/TumboButton.h")

namespace Quor::Tumbo {

class TumboButton;

/// The panel whose button sends the robot to sleep, after a confirmation.
class SettingsSleepTumboButton : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboButton* sleepTumboButton MEMBER _sleepTumboButton REQUIRED)

protected:
    void Awake() override;

private:
    TumboButton* _sleepTumboButton = nullptr;
};

} // namespace Quor::Tumbo
