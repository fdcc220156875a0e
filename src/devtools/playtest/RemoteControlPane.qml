import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Drives the robot while a button is held; the sliders move its head and lift.
RemoteControlPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    forwardButton: forward
    backwardsButton: backwards
    leftButton: left
    rightButton: right
    headAngle: head
    liftHeight: lift

    RowLayout {
        anchors.fill: parent
        spacing: DebugLook.margin * 2

        GridLayout {
            columns: 3
            columnSpacing: DebugLook.gap
            rowSpacing: DebugLook.gap
            Item { width: 1 }
            Button { implicitHeight: DebugLook.row; id: forward; objectName: "remote_forward"; text: "Forward"; implicitWidth: 200 }
            Item { width: 1 }
            Button { implicitHeight: DebugLook.row; id: left; objectName: "remote_left"; text: "Left"; implicitWidth: 200 }
            Item { width: 1 }
            Button { implicitHeight: DebugLook.row; id: right; objectName: "remote_right"; text: "Right"; implicitWidth: 200 }
            Item { width: 1 }
            Button { implicitHeight: DebugLook.row; id: backwards; objectName: "remote_backwards"; text: "Back"; implicitWidth: 200 }
            Item { width: 1 }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Label { text: "Head: " + head.value.toFixed(0) + "°" }
            Slider { implicitHeight: DebugLook.row; id: head; objectName: "remote_head"; Layout.fillWidth: true }
            Label { text: "Lift: " + lift.value.toFixed(2) }
            Slider { implicitHeight: DebugLook.row; id: lift; objectName: "remote_lift"; Layout.fillWidth: true }
        }
    }
}
