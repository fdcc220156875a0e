import Tumbo.Ui
import Tumbo.Games

// A new round: its number, beside three cubes that wait in the dark.
SpeedTapRoundBeginSlide {
    roundHeaderLabel: header
    roundSubtitleLabel: subtitle
    anchors.fill: parent

    Card {
        anchors.fill: parent
        Surface.dark: false

        Row {
            id: cubes
            anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
            spacing: Look.smallGap

            Repeater {
                model: 3
                Cube {
                    width: 100
                    height: 105
                    color: Look.lilac
                    SequentialAnimation on opacity {
                        loops: Animation.Infinite
                        PauseAnimation { duration: index * 250 }
                        NumberAnimation { from: 0.5; to: 1; duration: 500; easing.type: Easing.OutBack }
                        NumberAnimation { from: 1; to: 0.5; duration: 500 }
                        PauseAnimation { duration: (2 - index) * 250 }
                    }
                }
            }
        }
        Column {
            anchors { left: cubes.right; right: parent.right; margins: Look.margin; verticalCenter: parent.verticalCenter }
            spacing: Look.smallGap

            TitleLabel { id: header; width: parent.width; maxLines: 1 }
            BodyLabel { id: subtitle; width: parent.width; maxLines: 2 }
        }
    }
}
