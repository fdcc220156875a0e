import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// The build's, the device's, the player's and the robot's ids; the robot-state overlay; the random seed.
DebugDisplayPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    toggleDebugStringButton: overlay
    toggleDebugStringType: animString
    robotStateTextFieldTemplate: "RobotStateTextField.qml"
    toggleShowLocDebug: locDebug
    inputRandSeed: seed
    buttonSetRandSeed: setSeed
    deviceID: deviceId
    appRunID: runId
    lastAppRunID: lastRunId
    buildVersion: version
    playerID: playerId
    robotID: robotId
    activeVariantText: variants

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 2
        columnSpacing: DebugLook.gap * 2
        rowSpacing: DebugLook.gap

        Label { text: "Device" }
        Label { id: deviceId; objectName: "display_device"; Layout.fillWidth: true; textFormat: Text.PlainText }
        Label { text: "Run" }
        Label { id: runId; objectName: "display_run"; Layout.fillWidth: true; textFormat: Text.PlainText }
        Label { text: "Last run" }
        Label { id: lastRunId; objectName: "display_last_run"; Layout.fillWidth: true; textFormat: Text.PlainText }
        Label { text: "Build" }
        Label { id: version; objectName: "display_build"; Layout.fillWidth: true; textFormat: Text.PlainText }
        Label { text: "Player" }
        Label { id: playerId; objectName: "display_player"; Layout.fillWidth: true; textFormat: Text.PlainText }
        Label { text: "Robot" }
        Label { id: robotId; objectName: "display_robot"; Layout.fillWidth: true; textFormat: Text.PlainText }
        Label { text: "Screen" }
        Label {
            id: variants
            objectName: "display_variants"
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
        }

        Button { implicitHeight: DebugLook.row; id: overlay; objectName: "display_overlay"; text: "Robot state overlay" }
        DebugCheckBox { implicitHeight: DebugLook.row; id: animString; objectName: "display_anim_string"; text: "Show the animation" }
        Item { width: 1 }
        DebugCheckBox { implicitHeight: DebugLook.row; id: locDebug; objectName: "display_loc_debug"; text: "Show string keys" }

        RowLayout {
            Layout.columnSpan: 2
            spacing: DebugLook.gap
            TextField { implicitHeight: DebugLook.row; id: seed; objectName: "display_seed"; implicitWidth: 260; placeholderText: "Seed" }
            Button { implicitHeight: DebugLook.row; id: setSeed; objectName: "display_set_seed"; text: "Seed the random numbers" }
        }
    }
}
