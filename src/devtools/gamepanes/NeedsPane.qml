import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// The robot's needs and stars, through the engine's console functions.
NeedsPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    needsActionCompletedDropDown: action
    needsActionApplyButton: completeAction
    giveStarButton: giveStar
    showRewardDialogButton: reward
    levelEnergyInput: energy
    levelPlayInput: play
    levelRepairInput: repair
    levelApplyButton: setLevels
    passTimeInput: minutes
    passTimeApplyButton: passTime
    abTestText: variation

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 4
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        Label { text: "Energy" }
        TextField { implicitHeight: DebugLook.row; id: energy; objectName: "needs_energy"; Layout.fillWidth: true }
        Label { text: "Play" }
        TextField { implicitHeight: DebugLook.row; id: play; objectName: "needs_play"; Layout.fillWidth: true }
        Label { text: "Repair" }
        TextField { implicitHeight: DebugLook.row; id: repair; objectName: "needs_repair"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: setLevels; objectName: "needs_set_levels"; text: "Set levels"; Layout.columnSpan: 2 }

        Label { text: "Minutes" }
        TextField { implicitHeight: DebugLook.row; id: minutes; objectName: "needs_minutes"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: passTime; objectName: "needs_pass_time"; text: "Pass time"; Layout.columnSpan: 2 }

        Label { text: "Action" }
        ComboBox { implicitHeight: DebugLook.row; id: action; objectName: "needs_action"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: completeAction; objectName: "needs_complete_action"; text: "Complete"; Layout.columnSpan: 2 }

        Button { implicitHeight: DebugLook.row; id: giveStar; objectName: "needs_give_star"; text: "Give a star" }
        Button { implicitHeight: DebugLook.row; id: reward; objectName: "needs_reward"; text: "Fill the star level" }
        Label { text: "Test group" }
        Label { id: variation; objectName: "needs_variation"; textFormat: Text.PlainText }
    }
}
