import Tumbo.Ui

// A slide that is only a text.
HeadingLabel {
    anchors.fill: parent
    centered: true
    verticalAlignment: Text.AlignVCenter
    maxLines: 4
}
