import Tumbo.Ui
import Tumbo.Hub

SettingsVolumePanel {
    component Choice: ChoiceButton { Layout.fillWidth: true; Layout.preferredWidth: 1 }

    Layout.minimumWidth: 780
    Layout.fillHeight: true
    muteRobotToggleNew: mute
    lowRobotVolumeToggle: low
    mediumRobotVolumeToggle: medium
    highRobotVolumeToggle: high
    deviceVolumeSlider: music

    SettingsCard {
        title: "#settings.volumePanel.title"
        icon: "volume-up-fill"
        iconColor: Look.sky

        BodyLabel { text: "#settings.volumePanel.robot"; bold: true }
        GridLayout {
            columns: 2
            rowSpacing: Look.smallGap
            columnSpacing: Look.smallGap

            Choice { id: mute; text: "#settings.volumePanel.mute"; icon: "volume-mute-fill" }
            Choice { id: low; text: "#settings.volumePanel.low"; icon: "volume-off-fill" }
            Choice { id: medium; text: "#settings.volumePanel.medium"; icon: "volume-down-fill" }
            Choice { id: high; text: "#settings.volumePanel.high"; icon: "volume-up-fill" }
        }
        BodyLabel { text: "#settings.volumePanel.music"; bold: true; Layout.topMargin: Look.gap }
        RowLayout {
            spacing: Look.smallGap

            Icon { name: "music-note"; size: 48; color: Look.softInk }
            ValueSlider { id: music; automationId: "settings_music_volume"; Layout.fillWidth: true }
            Icon { name: "music-note-beamed"; color: Look.softInk }
        }
    }
}
