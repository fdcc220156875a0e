import Tumbo.Ui
import Tumbo.Games

// The cubes stand too close together or on each other: the crowded row, the row spread out, and what to do.
Card {
    anchors.fill: parent
    Surface.dark: false

    Row {
        id: rows
        anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
        spacing: Look.smallGap

        Item {
            width: 3 * 76
            height: 140
            anchors.verticalCenter: parent.verticalCenter

            Row {
                anchors.centerIn: parent
                Repeater {
                    model: 3
                    Cube { width: 76; height: 80; color: Look.coral }
                }
            }
            IconBadge { name: "x-lg"; color: Look.coral; iconColor: Look.ink; size: 64; anchors { right: parent.right; top: parent.top } }
        }
        Icon { name: "arrow-right"; size: 64; color: Look.softInk; anchors.verticalCenter: parent.verticalCenter }
        Item {
            width: 3 * 76 + 2 * Look.gap
            height: 140
            anchors.verticalCenter: parent.verticalCenter

            Row {
                anchors.centerIn: parent
                spacing: Look.gap
                Repeater {
                    model: 3
                    Cube { width: 76; height: 80; color: Look.mint }
                }
            }
            IconBadge { name: "check-lg"; color: Look.mint; iconColor: Look.ink; size: 64; anchors { right: parent.right; top: parent.top } }
        }
    }
    Column {
        anchors { left: rows.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Look.margin }
        spacing: Look.smallGap

        HeadingLabel { width: parent.width; maxLines: 2; text: "#memoryMatchGame.error.title" }
        BodyLabel { width: parent.width; maxLines: 4; text: "#memoryMatchGame.error.description" }
    }
}
