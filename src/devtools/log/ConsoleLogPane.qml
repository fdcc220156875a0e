import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// The engine's log: a switch for each kind of line, the debug pause, and the lines on a dark ground.
ConsoleLogPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    textScrollRect: scroll
    scrollRectLayoutTextContainer: lines
    pauseToggle: pause
    logToggles: [
        ConsoleLogToggle { logKind: "Info"; toggle: info },
        ConsoleLogToggle { logKind: "Warning"; toggle: warning },
        ConsoleLogToggle { logKind: "Error"; toggle: error },
        ConsoleLogToggle { logKind: "Debug"; toggle: debug },
        ConsoleLogToggle { logKind: "Event"; toggle: event },
        ConsoleLogToggle { logKind: "Global"; toggle: global }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: DebugLook.gap

        RowLayout {
            spacing: DebugLook.gap
            DebugCheckBox { id: info; objectName: "log_kind_Info"; text: "Info" }
            DebugCheckBox { id: warning; objectName: "log_kind_Warning"; text: "Warn" }
            DebugCheckBox { id: error; objectName: "log_kind_Error"; text: "Error" }
            DebugCheckBox { id: debug; objectName: "log_kind_Debug"; text: "Debug" }
            DebugCheckBox { id: event; objectName: "log_kind_Event"; text: "Event" }
            DebugCheckBox { id: global; objectName: "log_kind_Global"; text: "Global" }
            Item { Layout.fillWidth: true }
            DebugSwitch { id: pause; objectName: "log_pause"; text: "Pause the game in the menu" }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: DebugLook.logBackground

            Flickable {
                id: scroll
                objectName: "log_scroll"
                anchors.fill: parent
                anchors.margins: DebugLook.gap
                contentHeight: lines.height
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column { id: lines; objectName: "log_lines"; width: scroll.width - DebugLook.gap }
            }
        }
    }
}
