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

        TumboImage {
            id: art
            anchors { top: parent.top; left: parent.left; right: parent.right; bottom: title.top; margins: Look.gap }
            preserveAspect: true
        }
        HeadingLabel {
            id: title
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Look.gap }
            centered: true
            maxLines: 2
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

            IconBadge {
                visible: slide.multiPlayerLocked
                name: "lock-fill"
                color: Look.lilac
                iconColor: Look.white
                anchors { right: parent.right; top: parent.top; margins: Look.gap }
            }
        }
    }
}
