import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Viz
import "." as Bundle

// The behaviours that the engine scored best, best first.
VizBehaviorMonitor {
    objectName: "BehaviorMonitor"
    barTray: tray
    barTemplate: Component { Bundle.BehaviorBar {} }
    implicitHeight: tray.implicitHeight

    ColumnLayout {
        id: tray
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 6
    }
}
