import Tumbo.Ui
import Tumbo.Hub

// One song: its title, or a lock for one that the robot has yet to learn. A tap asks the list what it is.
TumboSingsSongListCell {
    id: cell

    songTitle: title
    lockStatusIcon: icon
    implicitHeight: 104
    Layout.fillWidth: true

    Panel { anchors.fill: parent; radius: Look.smallRadius; color: cell.isLocked ? Look.mist : Look.faded(Look.lilac, 0.3) }
    RowLayout {
        anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
        spacing: Look.gap

        TumboImage { id: icon; sprite: cell.isLocked ? "icon:lock-fill" : "icon:music-note-beamed"; Layout.preferredWidth: 56; Layout.preferredHeight: 56 }
        BodyLabel { id: title; maxLines: 1; color: cell.isLocked ? Look.softInk : Look.ink; text: "#unlockable.TumboSings.SongLocked" }
    }
    TapArea { anchors.fill: parent; onClicked: cell.tapped() }
}
