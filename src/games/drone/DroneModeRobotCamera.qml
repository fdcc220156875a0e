import Tumbo.Ui

// For developers: the camera's own picture, small and untinted, in the lower right corner.
Panel {
    anchors { right: parent.right; bottom: parent.bottom; margins: Look.margin }
    width: 340
    height: 260
    color: Look.ink

    CaptionLabel { anchors.centerIn: parent; text: "320 × 240"; color: Look.cream; maxLines: 1; width: parent.width }
}
