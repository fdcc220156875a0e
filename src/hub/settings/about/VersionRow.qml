import Tumbo.Ui

// A name, and the value that code gives to its `value` as a formatting argument. A row that is tapped says, in place
// of its name, that its value was copied.
Item {
    id: row

    property string text
    property bool copied: false
    readonly property alias value: value

    signal tapped()

    implicitWidth: line.implicitWidth
    implicitHeight: line.implicitHeight
    Layout.fillWidth: true

    RowLayout {
        id: line
        anchors.fill: parent
        spacing: Look.gap

        CaptionLabel {
            text: row.copied ? "#settings.versionPanel.copied" : row.text
            color: row.copied ? Look.dusk : Surface.dark ? Look.softCream : Look.softInk
            bold: row.copied
            maxLines: 1
            Layout.preferredWidth: 1
        }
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
    TapArea { anchors.fill: parent; onClicked: row.tapped() }
}
