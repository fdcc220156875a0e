import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// One timing of the warning display.
PerfWarningSection {
    width: parent ? parent.width : 0
    height: column.height
    header: title
    avgLabel: average
    lastLabel: last

    Column {
        id: column
        width: parent.width

        Label { id: title; color: "white"; font.bold: true; font.pixelSize: DebugLook.smallFont }
        Label { id: average; color: "white"; font.pixelSize: DebugLook.smallFont }
        Label { id: last; color: "white"; font.pixelSize: DebugLook.smallFont }
    }
}
