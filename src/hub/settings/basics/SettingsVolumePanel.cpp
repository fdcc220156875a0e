/*
 * Connects four robot volume buttons and a music slider to the stored volumes. Awake gives the
 * buttons their handlers, and Start shows the stored values or the configured defaults. A tap goes
 * through Choose, which moves the mark and sets the robot's volume.
 */
#include "hub/settings/basics/SettingsVolumePanel.h"

#include "data/save/DataPersistenceManager.h"
#include "data/settings/DefaultSettingsValuesConfig.h"
#include "robot/audio/GameAudioClient.h"
#include "ui/buttons/TumboRadioButton.h"
#include "ui/inputs/Slider.h"

namespace Quor::Tumbo {

std::array<SettingsVolumePanel::Choice, 4> SettingsVolumePanel::Choices() const {
    const auto& config = DefaultSettingsValuesConfig::Instance();
    return {{{_muteRobotToggleNew, "settings_mute_robot", config.RobotMuted()},
             {_lowRobotVolumeToggle, "settings_low_robot_volume", config.LowRobotVolume()},
             {_mediumRobotVolumeToggle, "settings_medium_robot_volume", config.MediumRobotVolume()},
             {_highRobotVolumeToggle, "settings_high_robot_volume", config.HighRobotVolume()}}};
}

void SettingsVolumePanel::Awake() {
    // Each handler holds its own copy of the choice, as the array from Choices() lasts only for
    // this loop.
    for (const Choice& choice : Choices())
        choice.toggle->Initialize({this, [this, choice] { Choose(choice); }}, choice.buttonName, "settings_panel");
}

void SettingsVolumePanel::Start() {
    const auto& config = DefaultSettingsValuesConfig::Instance();
    const auto& stored = DataPersistenceManager::Instance().Data().DeviceSettings.VolumePreferences;

    // Listening comes second, so that merely opening the panel stores nothing.
    _deviceVolumeSlider->SetValue(stored.value(VolumeType::Music, config.DefaultMusicVolumeLevel()));
    _deviceVolumeSlider->onValueChanged +=
        {this, [](float volume) { GameAudioClient::SetVolumeValue(VolumeType::Music, volume); }};

    const float robotVolume = stored.value(VolumeType::Robot, config.DefaultRobotVolumeLevelValue());
    const auto choices = Choices();
    // Finds the quietest choice that is at least as loud as the stored volume. If the choices were
    // 0, 0.3, 0.6 and 1, a stored 0.5 would mark the third. This relies on their ascending order.
    const auto loudEnough =
        std::ranges::find_if(choices, [=](const Choice& each) { return robotVolume <= each.volume; });
    // A stored volume above the loudest choice marks the loudest.
    Mark(loudEnough != choices.end() ? *loudEnough : choices.back());
}

void SettingsVolumePanel::Mark(const Choice& chosen) {
    for (const Choice& choice : Choices())
        choice.toggle->SetShowPressedStateOnRelease(choice.toggle == chosen.toggle);
}

void SettingsVolumePanel::Choose(const Choice& choice) {
    Mark(choice);
    GameAudioClient::SetVolumeValue(VolumeType::Robot, choice.volume);
}

} // namespace Quor::Tumbo
