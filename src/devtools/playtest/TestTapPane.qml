import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Tap a cube: it changes colour with each tap. The threshold and the filter are the engine's.
TestTapPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    intensityButton: apply
    intensityInput: intensity
    filterEnabledCheckbox: filter

    ColumnLayout {
        spacing: DebugLook.gap

        RowLayout {
            spacing: DebugLook.gap
            Label { text: "Weakest tap" }
            TextField { implicitHeight: DebugLook.row; id: intensity; objectName: "tap_intensity"; implicitWidth: 200 }
            Button { implicitHeight: DebugLook.row; id: apply; objectName: "tap_intensity_apply"; text: "Set" }
        }
        DebugCheckBox { implicitHeight: DebugLook.row; id: filter; objectName: "tap_filter"; text: "Filter taps" }
        Label { text: "Each tap turns the cube red, green, blue, then black."; color: DebugLook.quietText }
    }
}
