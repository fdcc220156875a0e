import Tumbo.Ui

// The one-line title of a card, row or section.
BodyLabel {
    fontSize: Look.headingSize
    bold: true
    maxLines: 1
}
