import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// A line at the top of the screen with what the robot is doing; it stays when the menu closes.
RobotStateTextField {
    objectName: "RobotStateOverlay"
    x: 400
    y: 8
    width: label.implicitWidth + 24
    height: label.implicitHeight + 8
    robotStateLabel: label

    Rectangle { anchors.fill: parent; color: DebugLook.veil; radius: 6 }
    Label {
        id: label
        objectName: "robot_state_text"
        anchors.centerIn: parent
        color: "white"
        font.pixelSize: DebugLook.smallFont
        textFormat: Text.PlainText
    }
}
