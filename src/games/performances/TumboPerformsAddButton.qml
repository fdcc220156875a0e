import Tumbo.Ui

// The plus that drops the preview into the next free place of the show.
IconButton {
    anchors.centerIn: parent
    width: 150
    height: 160
    icon: "plus-lg"
    color: Look.mint
}
