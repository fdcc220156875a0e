import Tumbo.Ui

// Stands for the cards that the first game played opens. As on the other cards, the title stands below the picture,
// which takes the rest of the height.
CardButton {
    width: 520
    height: 640
    locked: true

    Panel {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: title.top; margins: 18 }
        anchors.bottomMargin: Look.smallGap
        radius: Look.smallRadius
        color: Look.mist

        Picture { anchors.fill: parent; anchors.margins: Look.gap; name: "robot-with-cube" }
    }
    HeadingLabel {
        id: title
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 18; bottomMargin: 26 }
        centered: true
        fontSize: Look.bodySize
        maxLines: 2
        text: "#sparksView.miniGames.lockedTitle"
    }
}
