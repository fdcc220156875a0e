import Tumbo.Ui

// Running text. In a layout it takes the width there is, and gives up height by shrinking when room is short.
TumboText {
    property bool centered: false

    color: Surface.dark ? Look.cream : Look.ink
    fontSize: Look.bodySize
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: Math.min(implicitWidth, 1000) // so that a long text does not crowd its neighbours out
    Layout.minimumHeight: fontSize * 0.8
    Layout.maximumHeight: implicitHeight
}
