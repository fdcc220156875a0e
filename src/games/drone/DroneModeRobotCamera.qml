import Tumbo.Ui

// For developers: the camera's own picture, small and untinted, in the lower right corner, beside the panel's texts.
Panel {
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 260; bottomMargin: 200 }
    width: 352
    height: 300
    radius: Look.smallRadius
    color: Look.ink

    RawImage {
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 16 }
        width: 320
        height: 240
    }
    CaptionLabel {
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; bottomMargin: 4 }
        height: 40
        fontSize: 28
        centered: true
        text: "#droneMode.debug.camera"
        color: Look.cream
        maxLines: 1
    }
}
