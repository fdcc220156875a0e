import Tumbo.Ui

// The title of a screen or dialog.
BodyLabel {
    fontSize: Look.titleSize
    bold: true
    maxLines: 2
}
