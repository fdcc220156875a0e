import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.Viz
import "." as Bundle

// The engine's world: its 3-D view beside the monitors of its behaviours and emotions.
VizPane {
    objectName: "VizPane"
    memoryMapToggleText: toggle
    memoryMapToggleButton: toggle
    anchors { fill: parent; topMargin: DebugLook.header; margins: DebugLook.margin }

    RowLayout {
        anchors.fill: parent
        spacing: DebugLook.gap

        Bundle.CameraControls {
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
        Flickable {
            Layout.fillWidth: false
            Layout.preferredWidth: 560
            Layout.fillHeight: true
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: column
                width: parent.width
                spacing: 10

                Button {
                    id: toggle
                    objectName: "MemoryMapToggle"
                    Layout.fillWidth: true
                    Layout.preferredHeight: DebugLook.row
                    font.pixelSize: DebugLook.font
                }
                Label {
                    font.pixelSize: DebugLook.font
                    font.bold: true
                    color: DebugLook.text
                    text: "Behaviours"
                }
                Bundle.BehaviorMonitor { Layout.fillWidth: true }
                Label {
                    font.pixelSize: DebugLook.font
                    font.bold: true
                    color: DebugLook.text
                    text: "Emotions"
                }
                Bundle.EmotionMonitor { Layout.fillWidth: true }
            }
        }
    }
}
