import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// The robot's emotions and its connection, on one page: each pane gets a band of its own below the back button.
CombinedPanel {
    anchors.fill: parent
    contentPanel: stack
    childPanels: ["EmotionPane.qml", "ConnectionPane.qml"]

    Item {
        id: stack
        anchors.fill: parent
        anchors.topMargin: DebugLook.header
        anchors.margins: DebugLook.margin

        function arrange() {
            const band = height / Math.max(1, children.length)
            for (let i = 0; i < children.length; ++i) {
                const pane = children[i]
                pane.anchors.fill = undefined
                pane.x = 0
                pane.y = i * band
                pane.width = width
                pane.height = band
            }
        }
        onChildrenChanged: arrange()
        onHeightChanged: arrange()
    }
}
