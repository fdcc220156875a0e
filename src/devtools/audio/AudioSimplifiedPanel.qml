import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Plays or stops one sound, effect or music state.
AudioSimplifiedPanel {
    anchors.fill: parent
    eventGroupDropdown: group
    eventDropdown: event
    playButton: play
    stopButton: stop

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: DebugLook.gap

        ComboBox { implicitHeight: DebugLook.row; id: group; objectName: "audio_group"; implicitWidth: 220 }
        ComboBox { implicitHeight: DebugLook.row; id: event; objectName: "audio_event"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: play; objectName: "audio_play"; text: "Play" }
        Button { implicitHeight: DebugLook.row; id: stop; objectName: "audio_stop"; text: "Stop" }
    }
}
