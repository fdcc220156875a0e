import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Forces a disconnection, lets the cubes go, and fakes what the camera reports of the light.
ConnectionPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    disconnectButton: disconnect
    disconnectAllCubesButton: cubes
    lowBatteryButton: battery
    tooDarkButton: dark
    tooBrightButton: bright
    goodLightButton: good

    GridLayout {
        columns: 3
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        Button { implicitHeight: DebugLook.row; id: disconnect; objectName: "connection_disconnect"; text: "Disconnect the robot" }
        Button { implicitHeight: DebugLook.row; id: cubes; objectName: "connection_cubes"; text: "Disconnect all cubes" }
        Button { implicitHeight: DebugLook.row; id: battery; objectName: "connection_battery"; text: "Low battery" }
        Button { implicitHeight: DebugLook.row; id: dark; objectName: "connection_dark"; text: "Too dark" }
        Button { implicitHeight: DebugLook.row; id: bright; objectName: "connection_bright"; text: "Too bright" }
        Button { implicitHeight: DebugLook.row; id: good; objectName: "connection_good"; text: "Good light" }
    }
}
