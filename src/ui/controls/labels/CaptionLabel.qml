import Tumbo.Ui

// A quiet remark.
BodyLabel {
    color: Surface.dark ? Look.softCream : Look.softInk
    fontSize: Look.captionSize
}
