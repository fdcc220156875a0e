import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Posts any event, state, switch or parameter, and logs what it posted and what came back.
AudioSoundboardPanel {
    anchors.fill: parent
    gameObjectDropdown: gameObject
    eventDropdown: event
    gameStateGroupDropdown: stateGroup
    gameStateTypeDropdown: state
    switchStateGroupDropdown: switchGroup
    switchStateTypeDropdown: switchState
    parameterDropdown: parameter
    postAllButton: postAll
    stopAllButton: stopAll
    postEventButton: postEvent
    postGameStateButton: postState
    postSwitchStateButton: postSwitch
    postParameterButton: postParameter
    audioLog: log
    rtpcSlider: rtpc
    rtpcMinText: rtpcMin
    rtpcMaxText: rtpcMax
    rtpcValueText: rtpcValue

    ColumnLayout {
        anchors.fill: parent
        spacing: DebugLook.gap

        GridLayout {
            Layout.fillWidth: true
            columns: 4
            columnSpacing: DebugLook.gap
            rowSpacing: DebugLook.gap

            Label { text: "Object" }
            ComboBox { implicitHeight: DebugLook.row; id: gameObject; objectName: "soundboard_object"; Layout.fillWidth: true }
            Button { implicitHeight: DebugLook.row; id: postAll; objectName: "soundboard_post_all"; text: "Post all" }
            Button { implicitHeight: DebugLook.row; id: stopAll; objectName: "soundboard_stop_all"; text: "Stop all" }

            Label { text: "Event" }
            ComboBox { implicitHeight: DebugLook.row; id: event; objectName: "soundboard_event"; Layout.fillWidth: true; Layout.columnSpan: 2 }
            Button { implicitHeight: DebugLook.row; id: postEvent; objectName: "soundboard_post_event"; text: "Post event" }

            Label { text: "State" }
            ComboBox { implicitHeight: DebugLook.row; id: stateGroup; objectName: "soundboard_state_group"; Layout.fillWidth: true }
            ComboBox { implicitHeight: DebugLook.row; id: state; objectName: "soundboard_state"; Layout.fillWidth: true }
            Button { implicitHeight: DebugLook.row; id: postState; objectName: "soundboard_post_state"; text: "Post state" }

            Label { text: "Switch" }
            ComboBox { implicitHeight: DebugLook.row; id: switchGroup; objectName: "soundboard_switch_group"; Layout.fillWidth: true }
            ComboBox { implicitHeight: DebugLook.row; id: switchState; objectName: "soundboard_switch"; Layout.fillWidth: true }
            Button { implicitHeight: DebugLook.row; id: postSwitch; objectName: "soundboard_post_switch"; text: "Post switch" }

            Label { text: "Parameter" }
            ComboBox { implicitHeight: DebugLook.row; id: parameter; objectName: "soundboard_parameter"; Layout.fillWidth: true }
            RowLayout {
                Layout.fillWidth: true
                Label { id: rtpcMin; objectName: "soundboard_rtpc_min" }
                Slider { implicitHeight: DebugLook.row; id: rtpc; objectName: "soundboard_rtpc"; Layout.fillWidth: true }
                Label { id: rtpcMax; objectName: "soundboard_rtpc_max" }
                Label { id: rtpcValue; objectName: "soundboard_rtpc_value"; Layout.minimumWidth: 80 }
            }
            Button { implicitHeight: DebugLook.row; id: postParameter; objectName: "soundboard_post_parameter"; text: "Post parameter" }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: DebugLook.frame
            border.color: DebugLook.line

            Flickable {
                id: scroll
                anchors.fill: parent
                anchors.margins: DebugLook.gap
                contentHeight: log.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Label {
                    id: log
                    objectName: "soundboard_log"
                    width: scroll.width
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: DebugLook.smallFont
                }
            }
        }
    }
}
