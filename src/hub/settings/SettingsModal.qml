import Tumbo.Ui
import Tumbo.Hub

SettingsModal {
    lumEventDialogName: "settings_modal"
    drawnWhenCovered: true
    optionalCloseDialogTumboButton: close
    settingsScrollRect: panels
    snappableLayoutGroup: snapping
    panelPrefabsConnected: [
        "basics/SettingsVolumePanel.qml",
        "cubes/SettingsCubeStatusPanel.qml",
        "modes/SettingsEduModePanel.qml",
        "basics/SettingsBatteryPanel.qml",
        "basics/SettingsSleepTumboButton.qml",
        "basics/SettingsNotificationsPanel.qml",
        "modes/SettingsSDKPanel.qml",
        "about/SettingsVersionsPanel.qml",
        "about/SettingsAcknowledgementsPanel.qml"
    ]
    panelPrefabsDisconnected: [
        "basics/SettingsVolumePanel.qml",
        "modes/SettingsEduModePanel.qml",
        "basics/SettingsNotificationsPanel.qml",
        "about/AppVersionsPanel.qml",
        "about/SettingsAcknowledgementsPanel.qml"
    ]

    ScreenFrame {
        title: "#settings.title"
        leading: IconBadge { name: "gear-fill"; size: Look.touch; color: Look.sun }
        trailing: CloseButton { id: close }

        ScrollArea {
            id: panels
            horizontal: true
            showsBar: true
            spacing: Look.gap
            padding: Look.margin
            Layout.leftMargin: -Look.margin
            Layout.rightMargin: -Look.margin
            Layout.bottomMargin: -Look.gap
            Layout.maximumHeight: 980
        }
    }
    SnappableLayoutGroup { id: snapping; layoutGroup: panels.content }
}
