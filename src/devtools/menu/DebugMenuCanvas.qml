import QtQuick
import Tumbo.Ui
import Tumbo.DevTools
import "." as Bundle

// The developers' layer above every screen: the debug button, the menu it opens, and what outlives the menu.
Item {
    id: canvas

    objectName: "DebugMenuCanvas"
    anchors.fill: parent

    DebugMenuManager {
        id: manager
        debugMenuDialogTemplate: "DebugMenuDialog.qml"
        debugMenuCanvas: canvas
        debugButton: button
    }

    ConsoleLogManager { consoleTextLabelTemplate: "../log/ConsoleLogLabel.qml" }
    FPSCalculator { fpsCounterTemplate: "../performance/SimpleFPSCounterLabel.qml" }
    // Its timings are a developer's: a child on a slow computer would only wonder at them.
    Bundle.PerfWarningDisplay { visible: manager.debugButtonShown }

    LegacyButton {
        id: button
        visible: manager.debugButtonShown
        x: DebugLook.margin
        y: parent.height - height - DebugLook.margin
        width: 96
        height: 96
        color: Look.faded(Look.ink, 0.55)
        textColor: Look.cream
        iconSprite: "icon:bug-fill"
        iconSize: 52
    }
}
