import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// The timings that warn when the app, the engine or the link runs slow; the panel shows itself as its mode says.
PerfWarningDisplay {
    anchors.fill: parent
    sectionTemplate: "PerfWarningSection.qml"
    sectionContainer: sections
    closeButton: close

    Rectangle {
        id: panel
        objectName: "perf_warning_panel"
        x: DebugLook.margin
        y: DebugLook.margin
        width: 320
        height: sections.height + close.height + 3 * DebugLook.gap
        color: DebugLook.veil
        radius: 8

        Button {
            id: close
            objectName: "perf_warning_close"
            x: parent.width - width - DebugLook.gap
            y: DebugLook.gap
            text: "×"
            font.pixelSize: DebugLook.font
        }

        Column {
            id: sections
            x: DebugLook.gap
            y: close.height + 2 * DebugLook.gap
            width: parent.width - 2 * DebugLook.gap
            spacing: DebugLook.gap
        }
    }
}
