import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// Three cubes of the simulated robot along the bottom of the screen; tap one to tap the cube.
MockRobotTray {
    objectName: "MockRobotTray"
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - 24 : 0
    width: cubes.implicitWidth + 24
    height: cubes.implicitHeight + 24
    cubeTray: cubes
    debugCubeTemplate: Component {
        DebugCube {
            width: 150
            height: 150
            tapButton: tap
            lights: [top, right, bottom, left]

            Button { implicitHeight: DebugLook.row; id: tap; anchors.fill: parent; background: Rectangle { color: "#3A3A3A"; radius: 16 } }
            Rectangle { id: top; width: 40; height: 16; radius: 8; x: 55; y: 12 }
            Rectangle { id: right; width: 16; height: 40; radius: 8; x: 122; y: 55 }
            Rectangle { id: bottom; width: 40; height: 16; radius: 8; x: 55; y: 122 }
            Rectangle { id: left; width: 16; height: 40; radius: 8; x: 12; y: 55 }
        }
    }

    Rectangle { anchors.fill: parent; color: DebugLook.veil; radius: 12 }
    Row { id: cubes; anchors.centerIn: parent; spacing: 24 }
}
