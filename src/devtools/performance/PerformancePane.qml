import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Frame rates, battery, quality and the engine's performance recorder.
PerformancePane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    fpsLabel: fps
    avgFPSLabel: average
    avgFPSPerMinuteLabel: minute
    batteryVoltage: battery
    perfMetricStatus: status
    qualityDropDown: quality
    perfWarningHUDDropdown: warnings
    showFPSCounterButton: overlay
    perfMetricResetButton: reset
    perfMetricStartButton: start
    perfMetricStopButton: stop
    perfMetricDumpButton: dump
    perfMetricDumpAllButton: dumpAll
    perfMetricDumpFilesButton: dumpFiles

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 2
        columnSpacing: DebugLook.margin
        rowSpacing: DebugLook.gap

        Label { text: "Frames this second" }
        Label { id: fps; objectName: "performance_fps"; Layout.fillWidth: true }
        Label { text: "Average of 5 s" }
        Label { id: average; objectName: "performance_average"; Layout.fillWidth: true }
        Label { text: "Average of a minute" }
        Label { id: minute; objectName: "performance_minute"; Layout.fillWidth: true }
        Label { text: "Battery (V)" }
        Label { id: battery; objectName: "performance_battery"; Layout.fillWidth: true }

        Label { text: "Quality" }
        ComboBox {
            id: quality
            objectName: "performance_quality"
            Layout.preferredWidth: 600
            Layout.preferredHeight: DebugLook.row
        }
        Label { text: "Warning display" }
        ComboBox {
            id: warnings
            objectName: "performance_warnings"
            Layout.preferredWidth: 600
            Layout.preferredHeight: DebugLook.row
        }

        Label { text: "Frame rate" }
        Button { id: overlay; objectName: "performance_overlay"; text: "Show the frame-rate counter"; Layout.preferredWidth: 600 }

        Label { text: "Engine recorder" }
        Flow {
            Layout.fillWidth: true
            spacing: DebugLook.gap
            Button { id: reset; objectName: "performance_reset"; text: "Reset" }
            Button { id: start; objectName: "performance_start"; text: "Start" }
            Button { id: stop; objectName: "performance_stop"; text: "Stop" }
            Button { id: dump; objectName: "performance_dump"; text: "Dump" }
            Button { id: dumpAll; objectName: "performance_dump_all"; text: "Dump all" }
            Button { id: dumpFiles; objectName: "performance_dump_files"; text: "Dump files" }
        }
        Item { width: 1; height: 1 }
        Label { id: status; objectName: "performance_status"; Layout.fillWidth: true; wrapMode: Text.Wrap }
    }
}
