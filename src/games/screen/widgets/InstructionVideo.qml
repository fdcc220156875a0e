import Tumbo.Ui

// The instruction video of a challenge, over the whole screen.
VideoScreen {
    anchors.fill: parent
}
