import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// Starts a playtest afresh.
PlaytestSettingsPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    resetPlaytestSession: reset

    Button { implicitHeight: DebugLook.row; id: reset; objectName: "playtest_reset"; text: "Reset the playtest session" }
}
