import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// The developer console: a filter, the engine's last word, and the variables and functions by category.
DebugConsolePane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    uIContainer: categories
    paneStatusText: status
    searchFilterField: filter
    templateVarUIText: "VarUIText.qml"
    templateVarUICheckbox: "VarUICheckbox.qml"
    templateVarUIButton: "VarUIButton.qml"
    templateVarUISlider: "VarUISlider.qml"
    categoryPanelTemplate: "ConsoleCategoryPanel.qml"

    ColumnLayout {
        anchors.fill: parent
        spacing: DebugLook.gap

        RowLayout {
            spacing: DebugLook.gap
            LeanField { id: filter; objectName: "console_filter"; Layout.preferredWidth: 600; placeholderText: "Filter" }
            Text { id: status; objectName: "console_status"; Layout.fillWidth: true; elide: Text.ElideRight; font.pixelSize: DebugLook.font }
        }

        Flickable {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: categories.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column { id: categories; width: scroll.width - DebugLook.margin }
        }
    }
}
