import Tumbo.Ui
import Tumbo.Games

// The robot's attempts left, above the right end of the shelf.
TumboStatusWidget {
    attemptsDisplay: pips
    anchors { right: parent.right; bottom: parent.bottom; rightMargin: Look.margin; bottomMargin: 200 }
    width: plate.width
    height: plate.height

    Panel {
        id: plate
        width: row.implicitWidth + 2 * Look.gap
        height: Look.touch
        radius: Look.round
        color: Look.shade

        Row {
            id: row
            anchors.centerIn: parent
            spacing: Look.smallGap

            Picture { name: "robot/happy"; width: 70; height: 84 }
            CountPips { id: pips; size: 56; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
