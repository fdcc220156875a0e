import Tumbo.Ui
import Tumbo.Games

// While a round's hands are played: what to do, below the score boards, between the players' cubes as the table lights
// them, each on the side of its player's board.
SpeedTapCubesSlide {
    id: slide

    // The rows count the cubes, so that a change of their lights changes what each shows and makes none anew.
    readonly property var people: slide.cubes.filter(cube => !cube.robot)
    readonly property var robots: slide.cubes.filter(cube => cube.robot)

    anchors.fill: parent

    Card {
        anchors { top: parent.bottom; topMargin: Look.gap; horizontalCenter: parent.horizontalCenter }
        width: parent.width
        height: 240
        Surface.dark: false

        Row {
            id: people
            anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
            spacing: Look.smallGap

            Repeater {
                model: slide.people.length
                TableCube { required property int index; entry: slide.people[index] }
            }
        }
        HeadingLabel {
            anchors { left: people.right; right: robot.left; top: parent.top; bottom: parent.bottom; margins: Look.margin }
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: "#speedTap.prompt.hand"
            maxLines: 3
        }
        Row {
            id: robot
            anchors { right: parent.right; rightMargin: Look.margin; verticalCenter: parent.verticalCenter }

            Repeater {
                model: slide.robots.length
                TableCube { required property int index; entry: slide.robots[index] }
            }
        }
    }
}
