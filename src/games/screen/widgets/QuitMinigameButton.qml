import Tumbo.Ui
import Tumbo.Games

// The way out of a game, in the upper left corner.
QuitMinigameButton {
    quitButtonInstance: button
    anchors { left: parent.left; top: parent.top; margins: Look.margin / 2 }
    width: Look.touch
    height: Look.touch + Look.lip

    IconButton { id: button; anchors.fill: parent; icon: "x-lg" }
}
