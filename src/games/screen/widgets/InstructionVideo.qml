import Tumbo.Ui

// The instruction video of a challenge, over the whole screen. Until its first picture (or its end) is there it lets
// the game's slide below be seen, so that the screen never opens blank; it holds the touches all the same.
VideoScreen {
    anchors.fill: parent
    opacity: rawImage.visible || continueButton.visible ? 1 : 0
}
