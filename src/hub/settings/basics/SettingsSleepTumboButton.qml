import Tumbo.Ui
import Tumbo.Hub

SettingsSleepTumboButton {
    Layout.minimumWidth: 700
    Layout.fillHeight: true
    sleepTumboButton: sleep

    SettingsCard {
        title: "#settings.sleepTumboPanel.title"
        icon: "moon-stars-fill"

        SettingsPicture { name: "robot/asleep"; color: Look.night }
        CaptionLabel { text: "#settings.sleepTumboPanel.description"; centered: true; Layout.fillHeight: false }
        PrimaryButton { id: sleep; text: "#settings.sleepTumboPanel.button"; Layout.fillWidth: true }
    }
}
