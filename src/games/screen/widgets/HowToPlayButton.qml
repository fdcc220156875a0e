import Tumbo.Ui
import Tumbo.Games

// Plays the instruction video again, from the upper right corner.
HowToPlayButton {
    howToPlayButtonInstance: button
    anchors { right: parent.right; top: parent.top; margins: Look.margin / 2 }
    width: Look.touch
    height: Look.touch + Look.lip

    IconButton { id: button; anchors.fill: parent; icon: "question-lg" }
}
