import Tumbo.Ui
import Tumbo.Hub

SettingsEduModePanel {
    Layout.minimumWidth: 780
    Layout.fillHeight: true
    titleText: card.titleLabel
    eduModeButtonEnabled: turnOff
    eduModeButtonDisabled: turnOn

    SettingsCard {
        id: card
        icon: "mortarboard-fill"

        SettingsPicture { sprite: "art/classroom.svg"; color: Look.lilac }
        CaptionLabel { text: "#settings.eduModePanel.description"; centered: true; Layout.fillHeight: false }
        SecondaryButton { id: turnOff; text: "#settings.eduModePanel.button.disable"; Layout.fillWidth: true }
        PrimaryButton { id: turnOn; text: "#settings.eduModePanel.button.enable"; Layout.fillWidth: true }
    }
}
