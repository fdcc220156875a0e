import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Resets the save data, the robot's data or the needs; moves the sessions back; edits the running game's levels.
DataPersistencePane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    resetSaveDataButton: resetSave
    resetEverythingButton: resetAll
    resetNeedsButton: resetNeeds
    startNewSessionButton: newSession
    submitSkillsButton: submitSkills
    sessionDays: days
    skillProfileCurrentLevel: current
    skillProfileHighLevel: highest
    skillRobotHighLevel: robotHighest
    lblStatus: status

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 4
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        Button { implicitHeight: DebugLook.row; id: resetSave; objectName: "save_reset"; text: "Reset the save data" }
        Button { implicitHeight: DebugLook.row; id: resetAll; objectName: "save_reset_everything"; text: "Reset everything" }
        Button { implicitHeight: DebugLook.row; id: resetNeeds; objectName: "save_reset_needs"; text: "Reset the needs" }
        Item { width: 1 }

        Label { text: "Days back" }
        TextField { implicitHeight: DebugLook.row; id: days; objectName: "save_days"; text: "1"; implicitWidth: 140 }
        Button { implicitHeight: DebugLook.row; id: newSession; objectName: "save_new_session"; text: "Start a new session" }
        Item { width: 1 }

        Label { text: "Level" }
        TextField { implicitHeight: DebugLook.row; id: current; objectName: "save_skill_current"; implicitWidth: 140 }
        Label { text: "Highest" }
        TextField { implicitHeight: DebugLook.row; id: highest; objectName: "save_skill_highest"; implicitWidth: 140 }
        Label { text: "Robot's highest" }
        TextField { implicitHeight: DebugLook.row; id: robotHighest; objectName: "save_skill_robot"; implicitWidth: 140 }
        Button { implicitHeight: DebugLook.row; id: submitSkills; objectName: "save_skill_submit"; text: "Set levels"; Layout.columnSpan: 2 }

        Label {
            id: status
            objectName: "save_status"
            Layout.columnSpan: 4
            Layout.fillWidth: true
            textFormat: Text.PlainText
        }
    }
}
