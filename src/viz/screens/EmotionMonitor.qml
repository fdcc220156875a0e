import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Viz
import "." as Bundle

// The robot's emotions as the engine last reported them.
VizEmotionMonitor {
    objectName: "EmotionMonitor"
    barTray: tray
    barTemplate: Component { Bundle.EmotionBar {} }
    implicitHeight: tray.implicitHeight

    ColumnLayout {
        id: tray
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 2
    }
}
