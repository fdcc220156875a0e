import Tumbo.Ui

// The label of a round-ended button, in the room that its face leaves beside the icon.
TumboText {
    required property ButtonFace face

    x: face.labelX
    width: face.labelWidth
    y: Look.lip
    height: face.labelHeight - 2 * y
    maxLines: face.labelLines
    fontSize: Look.buttonSize
    bold: true
    horizontalAlignment: Text.AlignHCenter
}
