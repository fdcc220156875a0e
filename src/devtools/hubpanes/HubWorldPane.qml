import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// Puts three tappable cubes on the screen for the simulated robot.
HubWorldPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    createMockTrayButton: create
    mockTrayTemplate: "../playtest/MockRobotTray.qml"

    Column {
        spacing: DebugLook.gap
        Button { implicitHeight: DebugLook.row; id: create; objectName: "hub_mock_tray"; text: "Simulated cubes" }
        Label { text: "Only with the simulated robot (--connection mock)."; color: DebugLook.quietText }
    }
}
