import Tumbo.Ui
import Tumbo.Games

// Who plays: one person against the robot, or two. The game of three shows its lock until it opens.
SpeedTapNumPlayerTypeSelectSlide {
    id: slide

    humanVTumboBtn: single
    humanVHumanVTumboBtn: multi
    anchors.fill: parent

    component Choice: CardButton {
        property alias picture: art.sprite
        property alias label: title.text

        width: (slide.width - 3 * Look.gap) / 2
        height: slide.height - 2 * Look.gap

        // The picture beside its name, so that a short slide keeps both large.
        TumboImage {
            id: art
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Look.gap }
            width: Math.min(height * 1.6, parent.width * 0.42)
            preserveAspect: true
        }
        HeadingLabel {
            id: title
            // Clear of the lock that a locked card wears in its corner.
            anchors { left: art.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Look.gap; rightMargin: 100 }
            maxLines: 3
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: Look.gap

        Choice { id: single; picture: "art/versus-one.svg"; label: "#speedTap.numPlayers.single" }
        Choice {
            id: multi
            picture: "art/versus-two.svg"
            label: "#speedTap.numPlayers.multi"
            locked: slide.multiPlayerLocked
        }
    }
}
