import Tumbo.Ui

// Before a later round: the person taps their own cube again.
Card {
    anchors.fill: parent
    Surface.dark: false

    TapMeCube {
        id: cube
        anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
        width: 190
        height: 200
        SequentialAnimation on scale {
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 0.9; duration: 300; easing.type: Easing.OutQuad }
            NumberAnimation { from: 0.9; to: 1; duration: 400; easing.type: Easing.OutBack }
            PauseAnimation { duration: 600 }
        }
    }
    HeadingLabel {
        anchors { left: cube.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Look.margin }
        verticalAlignment: Text.AlignVCenter
        text: "#speedTap.tapYourBlock"
        maxLines: 3
    }
}
