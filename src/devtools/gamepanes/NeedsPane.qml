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
        TextField { id: energy; objectName: "needs_energy"; Layout.fillWidth: true }
        Label { text: "Play" }
        TextField { id: play; objectName: "needs_play"; Layout.fillWidth: true }
        Label { text: "Repair" }
        TextField { id: repair; objectName: "needs_repair"; Layout.fillWidth: true }
        Button { id: setLevels; objectName: "needs_set_levels"; text: "Set levels"; Layout.columnSpan: 2 }

        Label { text: "Minutes" }
        TextField { id: minutes; objectName: "needs_minutes"; Layout.fillWidth: true }
        Button { id: passTime; objectName: "needs_pass_time"; text: "Pass time"; Layout.columnSpan: 2 }

        Label { text: "Action" }
        ComboBox { id: action; objectName: "needs_action"; Layout.fillWidth: true }
        Button { id: completeAction; objectName: "needs_complete_action"; text: "Complete"; Layout.columnSpan: 2 }

        Button { id: giveStar; objectName: "needs_give_star"; text: "Give a star" }
        Button { id: reward; objectName: "needs_reward"; text: "Fill the star level" }
        Label { text: "Test group" }
        Label { id: variation; objectName: "needs_variation"; textFormat: Text.PlainText }
    }
}
