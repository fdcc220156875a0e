import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// The sound panels behind tabs: the mixer, the simple player and the soundboard.
AudioCombinedPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    toggleGroup: PlainToggleGroup {}
    tabContainer: tabs
    panelTray: tray
    tabTemplate: "AudioCombinedTab.qml"
    options: [
        AudioTabOption { name: "Mixer"; paneTemplate: "AudioMixerPane.qml" },
        AudioTabOption { name: "Simple"; paneTemplate: "AudioSimplifiedPanel.qml" },
        AudioTabOption { name: "Soundboard"; paneTemplate: "AudioSoundboardPanel.qml" }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: DebugLook.gap

        Row { id: tabs; spacing: DebugLook.gap }
        Item { id: tray; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
