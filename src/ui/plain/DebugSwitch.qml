import QtQuick
import QtQuick.Controls

// A switch of a developer pane, with a track that is large enough to see and hit on the canvas.
Switch {
    id: toggle

    indicator: Rectangle {
        implicitWidth: 80
        implicitHeight: 40
        x: toggle.leftPadding
        y: (toggle.height - height) / 2
        radius: height / 2
        color: toggle.checked ? DebugLook.on : DebugLook.line
        border.color: DebugLook.quietText
        border.width: 2

        Rectangle {
            x: toggle.checked ? parent.width - width - 4 : 4
            y: 4
            width: parent.height - 8
            height: width
            radius: width / 2
            color: DebugLook.frame
            border.color: DebugLook.quietText
        }
    }
    contentItem: Text {
        text: toggle.text
        font: toggle.font
        color: toggle.enabled ? DebugLook.text : DebugLook.quietText
        verticalAlignment: Text.AlignVCenter
        leftPadding: toggle.indicator.width + toggle.spacing
    }
}
