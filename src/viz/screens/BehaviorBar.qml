import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.Viz

// A behaviour's name, with its own score over its total score.
VizBehaviorBar {
    barLeft: left
    barRight: right
    label: name
    Layout.fillWidth: true
    implicitHeight: 64

    Label {
        id: name
        anchors.left: parent.left
        anchors.top: parent.top
        font.pixelSize: DebugLook.smallFont
        color: DebugLook.text
        text: "None"
    }
    Rectangle {
        id: track
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 26
        color: DebugLook.line
        radius: 4

        TumboImage {
            id: right
            anchors.fill: parent
            solid: true
            fillAmount: 0
        }
        TumboImage {
            id: left
            anchors.fill: parent
            anchors.margins: 5
            solid: true
            fillAmount: 0
        }
    }
}
