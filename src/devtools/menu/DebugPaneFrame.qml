import QtQuick
import Tumbo.Ui

// What an open pane lies on.
Rectangle {
    anchors.fill: parent
    color: DebugLook.frame
    border.color: DebugLook.line
    border.width: 2
}
