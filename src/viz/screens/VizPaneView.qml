import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Viz
import "." as Bundle

// The engine's world: its 3-D view beside the monitors of its behaviours and emotions.
VizPane {
    objectName: "VizPane"
    memoryMapToggleText: toggle
    memoryMapToggleButton: toggle

    RowLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Bundle.CameraControls {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 560
            Layout.fillHeight: true
            spacing: 10

            Button {
                id: toggle
                objectName: "MemoryMapToggle"
                Layout.fillWidth: true
                font.pixelSize: 24
            }
            Label {
                font.pixelSize: 26
                font.bold: true
                color: "#FFF6E8"
                text: "Behaviors"
            }
            Bundle.BehaviorMonitor { Layout.fillWidth: true }
            Label {
                font.pixelSize: 26
                font.bold: true
                color: "#FFF6E8"
                text: "Emotions"
            }
            Bundle.EmotionMonitor { Layout.fillWidth: true }
            Item { Layout.fillHeight: true }
        }
    }
}
