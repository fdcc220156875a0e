import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// The frame rate at the top, over every screen, until it is closed: in the middle, where the debug menu has neither
// its title nor its close button.
SimpleFPSCounterLabel {
    x: parent ? (parent.width - width) / 2 : 0
    y: DebugLook.margin
    width: 300
    height: column.height + 2 * DebugLook.gap
    fpsLabel: fps
    fpsAvgLabel: average
    closeButton: close

    Rectangle { anchors.fill: parent; color: DebugLook.veil; radius: 8 }

    ColumnLayout {
        id: column
        x: DebugLook.gap
        y: DebugLook.gap
        width: parent.width - 2 * DebugLook.gap

        RowLayout {
            Label { text: "FPS"; color: "white"; font.pixelSize: DebugLook.font }
            Label { id: fps; objectName: "fps_counter_now"; color: "white"; font.pixelSize: DebugLook.font; Layout.fillWidth: true }
            Button { id: close; objectName: "fps_counter_close"; text: "×"; font.pixelSize: DebugLook.font }
        }
        RowLayout {
            Label { text: "Avg"; color: "white"; font.pixelSize: DebugLook.font }
            Label { id: average; objectName: "fps_counter_average"; color: "white"; font.pixelSize: DebugLook.font }
        }
    }
}
