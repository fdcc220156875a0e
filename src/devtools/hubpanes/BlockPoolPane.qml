import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// The cubes and chargers that the robot hears: those in its pool on the left, the others, strongest first, on the
// right. Tap one to put it in the pool or take it out.
BlockPoolPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    enabledCheckbox: automatic
    availableScrollView: availableFlow
    enabledScrollView: pooledColumn
    filterInput: filter
    resetButton: reset
    buttonTemplate: Component {
        Button {
            id: entry
            property color color: "white"
            width: 380
            height: 130
            font.pixelSize: DebugLook.smallFont
            background: Rectangle { color: entry.color; border.color: DebugLook.line; radius: 6 }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: DebugLook.gap

        RowLayout {
            spacing: DebugLook.gap
            DebugCheckBox { implicitHeight: DebugLook.row; id: automatic; objectName: "pool_automatic"; text: "Connect by itself" }
            Label { text: "Weakest signal" }
            TextField { implicitHeight: DebugLook.row; id: filter; objectName: "pool_filter"; implicitWidth: 140 }
            Button { implicitHeight: DebugLook.row; id: reset; objectName: "pool_reset"; text: "Reset the pool" }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: DebugLook.margin

            ColumnLayout {
                Layout.preferredWidth: 400
                Layout.fillHeight: true
                Label { text: "In the pool"; Layout.alignment: Qt.AlignLeft }
                Flickable {
                    id: pooled
                    objectName: "pool_pooled"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: pooledColumn.height
                    clip: true
                    Column { id: pooledColumn; spacing: DebugLook.gap }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Label { text: "Heard"; Layout.alignment: Qt.AlignLeft }
                Flickable {
                    id: available
                    objectName: "pool_available"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: availableFlow.height
                    clip: true
                    Flow { id: availableFlow; width: available.width; spacing: DebugLook.gap }
                }
            }
        }
    }
}
