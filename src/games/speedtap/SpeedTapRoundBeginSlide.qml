import Tumbo.Ui
import Tumbo.Games

// A new round: its number, beside the players' cubes, which wait in the dark.
SpeedTapRoundBeginSlide {
    id: slide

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

            // It counts the cubes, so that a change of their lights makes none anew.
            Repeater {
                model: slide.cubes.length
                TableCube { required property int index; entry: slide.cubes[index]; cubeSize: 105 }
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
