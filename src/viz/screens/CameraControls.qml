import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.Viz

// The 3-D view: drag with the left button to turn, with the right to pan, and scroll to zoom.
VizCameraControls {
    objectName: "VizCameraControls"
    viewport: view
    resetButton: reset
    clip: true

    Rectangle {
        anchors.fill: parent
        color: "#1B1A40"
    }
    VizViewport {
        id: view
        objectName: "VizViewport"
        anchors.fill: parent
    }
    Label {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 12
        font.pixelSize: DebugLook.smallFont
        color: "#9C8CFF"
        text: "Left drag: turn   Right drag: pan   Wheel: zoom"
    }
    Button {
        id: reset
        objectName: "ResetCameraButton"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        height: DebugLook.row
        font.pixelSize: DebugLook.font
        text: "Reset camera"
    }
}
