import Tumbo.Ui

// A name, and the value that code gives to its `value` as a formatting argument.
RowLayout {
    property alias text: name.text
    readonly property alias value: value

    spacing: Look.gap

    CaptionLabel { id: name; maxLines: 1; Layout.preferredWidth: 1 }
    CaptionLabel {
        id: value
        text: "#label.emptyWithArg"
        color: Look.ink
        bold: true
        maxLines: 1
        horizontalAlignment: Text.AlignRight
        Layout.preferredWidth: 1
    }
}
