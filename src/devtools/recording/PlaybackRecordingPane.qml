import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Records and plays step scripts of taps and checks.
PlaybackRecordingPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    recordToggleButton: record
    recordingDropdown: scripts
    objOnScreenDropdown: objects
    saveStringInput: name
    numPlayTimes: count
    statusLabel: status

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 2
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        Label { text: "New recording" }
        RowLayout {
            TextField { id: name; objectName: "recording_name"; Layout.fillWidth: true }
            Button { id: record; objectName: "recording_toggle"; Layout.preferredWidth: 400 }
        }

        Label { text: "Play" }
        RowLayout {
            ComboBox {
                id: scripts
                objectName: "recording_scripts"
                Layout.fillWidth: true
                Layout.preferredHeight: DebugLook.row
            }
            TextField { id: count; objectName: "recording_count"; Layout.preferredWidth: 560 }
        }

        Label { text: "Check a text" }
        ComboBox {
            id: objects
            objectName: "recording_objects"
            Layout.fillWidth: true
            Layout.preferredHeight: DebugLook.row
        }

        Item { width: 1; height: 1 }
        Label { id: status; objectName: "recording_status"; Layout.fillWidth: true; wrapMode: Text.Wrap }
    }
}
