import Tumbo.Ui

// Stands for the cards that the first game played opens.
CardButton {
    width: 520
    height: 640
    locked: true
    Layout.preferredWidth: width
    Layout.preferredHeight: height

    ColumnLayout {
        anchors { fill: parent; margins: 18; bottomMargin: 26 }
        spacing: Look.smallGap

        Panel {
            radius: Look.smallRadius
            color: Look.mist
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { anchors.fill: parent; anchors.margins: Look.gap; name: "robot-with-cube" }
        }
        HeadingLabel { centered: true; fontSize: Look.bodySize; maxLines: 2; text: "#sparksView.miniGames.lockedTitle"; Layout.fillHeight: false }
    }
}
