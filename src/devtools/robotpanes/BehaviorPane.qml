import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Starts an activity, a single behaviour, or a reaction trigger with one of its behaviours.
BehaviorPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    chooserDropdown: chooser
    chooserButton: activate
    behaviorDropdown: behavior
    behaviorButton: execute
    infoLabel: info
    reactionTriggerDropdown: trigger
    reactionTriggerBehaviorDropdown: triggerBehavior
    reactionTriggerButton: runTrigger

    GridLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        columns: 3
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        Label { text: "Activity" }
        ComboBox { implicitHeight: DebugLook.row; id: chooser; objectName: "behavior_activity"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: activate; objectName: "behavior_activate"; text: "Activate" }

        Label { text: "Behaviour" }
        ComboBox { implicitHeight: DebugLook.row; id: behavior; objectName: "behavior_behavior"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: execute; objectName: "behavior_execute"; text: "Run" }

        Label { text: "Reaction" }
        ComboBox { implicitHeight: DebugLook.row; id: trigger; objectName: "behavior_trigger"; Layout.fillWidth: true }
        Item { width: 1 }

        Item { width: 1 }
        ComboBox { implicitHeight: DebugLook.row; id: triggerBehavior; objectName: "behavior_trigger_behavior"; Layout.fillWidth: true }
        Button { implicitHeight: DebugLook.row; id: runTrigger; objectName: "behavior_trigger_run"; text: "Trigger" }

        Label {
            id: info
            objectName: "behavior_info"
            Layout.columnSpan: 3
            Layout.fillWidth: true
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: DebugLook.quietText
        }
    }
}
