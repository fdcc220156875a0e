import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Restores the robot from a backup, or wipes it.
RobotRestorePane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    restoreButton: restore
    wipeButton: wipe
    wipeAndResetFirmwareButton: wipeFirmware
    backupDropdown: backups
    lblStatus: status

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: DebugLook.gap

        RowLayout {
            spacing: DebugLook.gap
            Label { text: "Backup" }
            ComboBox { implicitHeight: DebugLook.row; id: backups; objectName: "restore_backups"; implicitWidth: 300 }
            Button { implicitHeight: DebugLook.row; id: restore; objectName: "restore_restore"; text: "Restore" }
        }
        RowLayout {
            spacing: DebugLook.gap
            Button { implicitHeight: DebugLook.row; id: wipe; objectName: "restore_wipe"; text: "Wipe the robot's game data" }
            Button { implicitHeight: DebugLook.row; id: wipeFirmware; objectName: "restore_wipe_firmware"; text: "Wipe and reset the firmware" }
        }
        Label { id: status; objectName: "restore_status"; textFormat: Text.PlainText; Layout.fillWidth: true }
    }
}
