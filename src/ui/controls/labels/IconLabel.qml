import Tumbo.Ui

// An icon beside a title and a description, filled from code.
IconTextLabel {
    property alias sprite: image.sprite
    property alias text: title.text
    property alias detail: description.text

    icon: image
    textLabel: title
    descLabel: description
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row
        anchors.fill: parent
        spacing: Look.gap

        TumboImage { id: image; Layout.preferredWidth: Look.touch; Layout.preferredHeight: Look.touch }
        ColumnLayout {
            spacing: 0
            LegacyLabel { id: title; bold: true; maxLines: 1 }
            LegacyLabel { id: description; fontSize: Look.captionSize; visible: displayText !== "" }
        }
    }
}
