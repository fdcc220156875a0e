import Tumbo.Ui

// One of a row of equally wide hints: a picture on a plate, and a sentence below it.
ColumnLayout {
    property alias sprite: picture.sprite
    property alias text: label.text

    spacing: Look.gap
    Layout.preferredWidth: 1

    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: 400
        Picture { id: picture; anchors { fill: parent; margins: Look.gap } }
    }
    BodyLabel { id: label; centered: true; verticalAlignment: Text.AlignTop; Layout.maximumHeight: Infinity }
}
