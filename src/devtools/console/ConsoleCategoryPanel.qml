import QtQuick
import Tumbo.Ui
import Tumbo.DevTools

// A category of the console: its name over its lines.
ConsoleCategoryPanel {
    width: parent ? parent.width : 0
    height: column.height
    uIContainer: lines
    titleText: title

    Column {
        id: column
        width: parent.width
        spacing: DebugLook.gap / 2

        Text { id: title; font.bold: true; font.pixelSize: DebugLook.font + 2; topPadding: DebugLook.gap }
        Rectangle { width: parent.width; height: 2; color: DebugLook.line }
        Column { id: lines; width: parent.width; spacing: DebugLook.gap / 2 }
    }
}
