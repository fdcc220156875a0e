import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.Viz

// One emotion, from an empty bar at −1 to a full one at 1; the line marks 0.
VizEmotionBar {
    bar: fill
    label: name
    valueText: figures
    Layout.fillWidth: true
    implicitHeight: 34

    Label {
        id: name
        width: 170
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: DebugLook.smallFont
        color: DebugLook.text
    }
    Rectangle {
        anchors.left: name.right
        anchors.right: figures.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        height: 22
        color: DebugLook.line
        radius: 4

        TumboImage {
            id: fill
            anchors.fill: parent
            solid: true
            color: "#35D0A0"
            fillAmount: 0.5
        }
        Rectangle {
            x: parent.width / 2 - 1
            width: 2
            height: parent.height
            color: DebugLook.frame
        }
    }
    // Beside the bar, where its fill never reaches.
    Label {
        id: figures
        objectName: "emotion_bar_value"
        width: 64
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        horizontalAlignment: Text.AlignRight
        font.pixelSize: DebugLook.smallFont
        color: DebugLook.text
    }
}
