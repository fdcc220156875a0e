import Tumbo.Ui
import Tumbo.Hub

SettingsCubeStatusPanel {
    Layout.minimumWidth: 880
    Layout.fillHeight: true
    identifyCubesButton: identify
    autoConnect: reconnect
    cubeHelpButton: help
    keepSameCubeToggle: keep
    lightCubeButtonLayoutGroup: tiles
    settingsLightCubeWidgetPrefab: "SettingsLightCubeWidget.qml"
    settingsIdentifyCubesModalPrefab: "SettingsIdentifyCubesModal.qml"
    autoConnectCubesModalPrefab: "SettingsAutoConnectCubesModal.qml"

    SettingsCard {
        title: "#settings.cubeStatusPanel.title"
        icon: "box-fill"
        iconColor: Look.mint
        trailing: IconButton { id: help; icon: "question-lg" }

        RowLayout { id: tiles; spacing: Look.gap - 8; Layout.fillHeight: true; Layout.maximumHeight: 290 }
        CaptionLabel { text: "#settings.cubeStatusPanel.tapHint"; centered: true; maxLines: 1; Layout.fillHeight: false }
        RowLayout {
            spacing: Look.gap
            Layout.fillHeight: false

            BodyLabel { text: "#settings.cubeStatusPanel.keepSameCubes"; bold: true; maxLines: 2 }
            ToggleSwitch { id: keep }
        }
        RowLayout {
            spacing: Look.smallGap
            Layout.fillHeight: false

            PrimaryButton { id: identify; text: "#settings.cubeStatusPanel.identify"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            SecondaryButton { id: reconnect; text: "#settings.cubeStatusPanel.reconnect"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }
    }
}
