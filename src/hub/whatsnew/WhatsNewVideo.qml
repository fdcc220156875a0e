import Tumbo.Ui

// The video of a news pop-up, over the whole screen.
VideoScreen {
    anchors.fill: parent
}
