import Tumbo.Ui
import Tumbo.Hub

SettingsNotificationsPanel {
    Layout.minimumWidth: 700
    Layout.fillHeight: true
    yesButton: yes

    SettingsCard {
        title: "#settings.notificationsPanel.title"
        icon: "bell-fill"
        iconColor: Look.coral

        SettingsPicture { name: "robot-and-phone"; color: Look.coral }
        CaptionLabel { text: "#settings.notificationsPanel.description"; centered: true; Layout.fillHeight: false }
        PrimaryButton { id: yes; text: "#button.yes"; Layout.fillWidth: true }
    }
}
