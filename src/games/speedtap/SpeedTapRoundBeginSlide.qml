import Tumbo.Ui
import Tumbo.Games

// A new round: its number, over three cubes that wait in the dark.
SpeedTapRoundBeginSlide {
    roundHeaderLabel: header
    roundSubtitleLabel: subtitle
    anchors.fill: parent

    Card {
        anchors.fill: parent
        Surface.dark: false

        Row {
            id: cubes
            anchors { top: parent.top; topMargin: Look.margin; horizontalCenter: parent.horizontalCenter }
            spacing: Look.gap

            Repeater {
                model: 3
                Cube {
                    width: 110
                    height: 115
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
            anchors { top: cubes.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.margin }
            spacing: Look.smallGap

            TitleLabel { id: header; width: parent.width; centered: true; maxLines: 1 }
            BodyLabel { id: subtitle; width: parent.width; centered: true; maxLines: 2 }
        }
    }
}
