import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.Viz

// The robot's camera image with the engine's drawing over it.
RobotCameraDebugDrawer {
    id: drawer
    objectName: "RobotCameraDebugDrawer"
    cameraImage: picture
    overlayImage: overlay
    anchors { fill: parent; topMargin: DebugLook.header; margins: DebugLook.margin }

    Rectangle {
        id: frame
        anchors.centerIn: parent
        height: Math.min(parent.height, parent.width * 3 / 4)
        width: height * 4 / 3
        color: "#1B1A40"

        TextureView {
            id: picture
            anchors.fill: parent
        }
        TextureView {
            id: overlay
            anchors.fill: parent
        }
        Label {
            anchors.centerIn: parent
            visible: !drawer.initialized
            font.pixelSize: DebugLook.font
            color: "#FFF6E8"
            text: "Waiting for the robot's camera"
        }
    }
}
