import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Reads and sets one of the robot's emotions.
EmotionPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    slider: slider
    emotionValue: value
    emotionSelect: select

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: DebugLook.gap * 2

        ComboBox { implicitHeight: DebugLook.row; id: select; objectName: "emotion_select"; implicitWidth: 360 }
        Slider { implicitHeight: DebugLook.row; id: slider; objectName: "emotion_slider"; Layout.fillWidth: true }
        Label { id: value; objectName: "emotion_value"; Layout.minimumWidth: 100; textFormat: Text.PlainText }
    }
}
