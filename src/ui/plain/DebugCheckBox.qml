import QtQuick
import QtQuick.Controls

// A check box of a developer pane, with a box that is large enough to see and hit on the canvas.
CheckBox {
    id: box

    indicator: Rectangle {
        implicitWidth: 40
        implicitHeight: 40
        x: box.leftPadding
        y: (box.height - height) / 2
        radius: 6
        color: box.enabled ? DebugLook.frame : DebugLook.panel
        border.color: box.down ? DebugLook.quietText : DebugLook.text
        border.width: 3

        Rectangle {
            anchors.fill: parent
            anchors.margins: 9
            radius: 3
            color: DebugLook.text
            visible: box.checked
        }
    }
    contentItem: Text {
        text: box.text
        font: box.font
        color: box.enabled ? DebugLook.text : DebugLook.quietText
        verticalAlignment: Text.AlignVCenter
        leftPadding: box.indicator.width + box.spacing
    }
}
