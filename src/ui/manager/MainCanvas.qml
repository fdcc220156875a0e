import Tumbo.Ui

// What the main scene shows everything on: the dialogs, above them the effects, and above all the developers' menu.
UIManager {
    anchors.fill: parent
    horizontalCanvas: dialogs
    debugOverlayCanvas: debugOverlay
    touchCatcherPrefab: "../dialogs/TouchCatcher.qml"
    dimBackgroundPrefab: "DimBackground.qml"

    Item { id: dialogs; objectName: "HorizontalCanvas"; anchors.fill: parent }
    ContextOverlay {}
    Item { id: debugOverlay; objectName: "DebugOverlayCanvas"; anchors.fill: parent }
}
