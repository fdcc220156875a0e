import Tumbo.Ui
import Tumbo.Hub

SettingsSDKPanel {
    Layout.minimumWidth: 780
    Layout.fillHeight: true
    enableSDKButton: turnOn
    sdkModalPrefab: "SDKModal.qml"

    SettingsCard {
        title: "#settings.sdkPanel.title"
        icon: "code-slash"
        iconColor: Look.sky

        SettingsPicture { sprite: "art/robot-and-laptop.svg"; color: Look.sky }
        CaptionLabel { text: "#settings.sdkPanel.description"; centered: true; Layout.fillHeight: false }
        PrimaryButton { id: turnOn; text: "#settings.sdkPanel.enable"; Layout.fillWidth: true }
    }
}
