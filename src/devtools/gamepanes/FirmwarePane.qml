import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Flashes the current firmware or an older one, and follows the update.
FirmwarePane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    outputText: output
    upgradeButton: upgrade
    prepareButton: prepare
    firmwareDropdown: versions

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: DebugLook.gap

        RowLayout {
            spacing: DebugLook.gap
            Button { implicitHeight: DebugLook.row; id: prepare; objectName: "debug_disable_reactionary_behavior_button"; text: "Turn reactions off" }
            Button { implicitHeight: DebugLook.row; id: upgrade; objectName: "debug_upgrade_firmware_button"; text: "Update firmware" }
            ComboBox { implicitHeight: DebugLook.row; id: versions; objectName: "firmware_versions"; implicitWidth: 420 }
        }
        Label { id: output; objectName: "firmware_output"; textFormat: Text.PlainText; Layout.fillWidth: true }
    }
}
