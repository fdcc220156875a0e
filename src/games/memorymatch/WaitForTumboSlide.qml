import Tumbo.Ui
import Tumbo.Games

// While the robot drives up to the cubes: the robot before its three cubes, and what is happening.
Card {
    id: waitSlide

    /// The game's places from the left, as the child sees them on the table; the turns show the same row.
    property var rowPlaces: [2, 1, 0]

    anchors.fill: parent
    Surface.dark: false

    Robot { id: robot; mood: "curious"; alive: true; anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter } width: 280; height: 336 }
    Column {
        anchors { left: robot.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Look.margin }
        spacing: Look.gap

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Look.gap
            // In the order of the turns' row, as the table draws them before the child.
            Repeater {
                model: waitSlide.rowPlaces
                Cube {
                    required property int modelData
                    readonly property var placeColors: [Look.sky, Look.sun, Look.coral]
                    width: 130
                    height: 136
                    color: placeColors[modelData]
                }
            }
        }
        HeadingLabel { width: parent.width; centered: true; maxLines: 2; text: "#memoryMatchGame.label.waitForTumbo" }
    }
}
