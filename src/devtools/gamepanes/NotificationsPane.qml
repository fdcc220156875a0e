import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Puts a local notification together from the engine's texts.
NotificationsPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    notificationTypeDropDown: text
    notificationTitleDropDown: title
    futureSecondsInput: seconds
    blockyardDeeplink: project
    webpageUrlInput: webpage
    futureSecondsApplyButton: schedule
    deeplinkBlockyardDefaultValue: sampleProject

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 3
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        Label { text: "Title" }
        ComboBox { implicitHeight: DebugLook.row; id: title; objectName: "notification_title"; Layout.fillWidth: true; Layout.columnSpan: 2 }
        Label { text: "Text" }
        ComboBox { implicitHeight: DebugLook.row; id: text; objectName: "notification_text"; Layout.fillWidth: true; Layout.columnSpan: 2 }
        Label { text: "Project" }
        TextField { implicitHeight: DebugLook.row; id: project; objectName: "notification_project"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: sampleProject; objectName: "notification_sample_project"; text: "Sample project" }
        Label { text: "Web page" }
        TextField { implicitHeight: DebugLook.row; id: webpage; objectName: "notification_webpage"; Layout.fillWidth: true; Layout.columnSpan: 2 }
        Label { text: "In seconds" }
        TextField { implicitHeight: DebugLook.row; id: seconds; objectName: "notification_seconds"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: schedule; objectName: "notification_schedule"; text: "Schedule" }
    }
}
