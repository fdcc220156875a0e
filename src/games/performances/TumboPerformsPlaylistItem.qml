import Tumbo.Ui
import Tumbo.Games

// An entry of the show: its talent's icon on its category's colour, a mark while it plays, and a cross while the
// playlist is edited.
TumboPerformsPlaylistItem {
    id: entry

    width: 180
    height: 180
    background: field
    icon: picture
    highlight: ring
    previewButton: card
    deleteIcon: cross

    CardButton {
        id: card
        anchors.fill: parent

        Panel {
            id: field
            anchors { fill: parent; margins: Look.smallGap - 4 }
            radius: Look.smallRadius
            color: Look.white

            TumboImage { id: picture; anchors { fill: parent; margins: parent.width * 0.1 } }
        }
    }
    Rectangle {
        id: ring
        anchors { fill: parent; margins: -8 }
        radius: Look.smallRadius + 8
        color: "transparent"
        border { width: 10; color: Look.sun }
        visible: false
    }
    IconBadge {
        id: cross
        anchors { right: parent.right; top: parent.top; margins: -24 }
        size: 76
        name: "x-lg"
        color: Look.coral
        iconColor: Look.cream
        visible: false
    }
}
