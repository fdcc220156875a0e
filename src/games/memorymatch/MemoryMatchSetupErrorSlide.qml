import Tumbo.Ui
import Tumbo.Games

// The cubes stand too close together or on each other: how a good row looks, and what to do.
Card {
    anchors.fill: parent
    Surface.dark: false

    Row {
        id: row
        anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
        spacing: Look.gap

        Repeater {
            model: 3
            Cube { width: 110; height: 116; color: Look.mint; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    IconBadge {
        name: "exclamation-triangle-fill"
        color: Look.coral
        iconColor: Look.ink
        anchors { left: row.left; top: row.top; margins: -Look.gap }
    }
    Column {
        anchors { left: row.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Look.margin }
        spacing: Look.smallGap

        HeadingLabel { width: parent.width; maxLines: 2; text: "#memoryMatchGame.error.title" }
        BodyLabel { width: parent.width; maxLines: 4; text: "#memoryMatchGame.error.description" }
    }
}
