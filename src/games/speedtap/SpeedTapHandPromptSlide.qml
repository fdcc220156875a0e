import Tumbo.Ui

// While a round's hands are played: what to do, below the score boards, beside two cubes that match.
Item {
    anchors.fill: parent

    Card {
        anchors { top: parent.bottom; topMargin: Look.gap; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        height: 240
        Surface.dark: false

        Row {
            id: cubes
            anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
            spacing: Look.smallGap

            Repeater {
                model: 2
                Cube {
                    width: 120
                    height: 126
                    color: Look.sun
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        NumberAnimation { from: 0.4; to: 1; duration: 500; easing.type: Easing.OutBack }
                        PauseAnimation { duration: 900 }
                        NumberAnimation { from: 1; to: 0.4; duration: 400 }
                    }
                }
            }
        }
        HeadingLabel {
            anchors { left: cubes.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Look.margin }
            verticalAlignment: Text.AlignVCenter
            text: "#speedTap.prompt.hand"
            maxLines: 2
        }
    }
}
