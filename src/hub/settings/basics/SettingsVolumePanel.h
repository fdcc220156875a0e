/*
 * Declares the volume tab, whose controls all come from QML as required properties. The four
 * buttons are handled as one list of choices, so marking and choosing need no code per button.
 */
#pragma once

#include "hub/settings/TabPanel.h"

Q_MOC_INCLUDE("ui/buttons/TumboRadioButton.h")
Q_MOC_INCLUDE("ui/inputs/Slider.h")

namespace Quor::Tumbo {

class Slider;
class TumboRadioButton;

/// Four choices for the robot's voice, and a slider for the music. A change is stored at once.
class SettingsVolumePanel : public TabPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quor::Tumbo::TumboRadioButton* muteRobotToggleNew MEMBER _muteRobotToggleNew REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboRadioButton* lowRobotVolumeToggle MEMBER _lowRobotVolumeToggle REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboRadioButton* mediumRobotVolumeToggle MEMBER _mediumRobotVolumeToggle REQUIRED)
    Q_PROPERTY(Quor::Tumbo::TumboRadioButton* highRobotVolumeToggle MEMBER _highRobotVolumeToggle REQUIRED)
    Q_PROPERTY(Quor::Tumbo::Slider* deviceVolumeSlider MEMBER _deviceVolumeSlider REQUIRED)

protected:
    void Awake() override;
    void Start() override;

private:
    // Ties a button to the volume it stands for; it points to the button without owning it.
    struct Choice {
        TumboRadioButton* toggle;
        const char* buttonName;
        float volume;
    };

    /// From the quietest to the loudest.
    std::array<Choice, 4> Choices() const;
    // Changes only how the buttons look, so Start can use it without setting a volume.
    void Mark(const Choice& chosen);
    // Marks the choice and also sets the robot's volume.
    void Choose(const Choice& choice);

    TumboRadioButton* _muteRobotToggleNew = nullptr;
    TumboRadioButton* _lowRobotVolumeToggle = nullptr;
    TumboRadioButton* _mediumRobotVolumeToggle = nullptr;
    TumboRadioButton* _highRobotVolumeToggle = nullptr;
    Slider* _deviceVolumeSlider = nullptr;
};

} // namespace Quor::Tumbo
