import Tumbo.Ui

// The robot saw more than one face at once, and cannot tell which is the one to learn.
Item {
    anchors.fill: parent

    Card {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Look.margin; topMargin: Look.margin + Look.smallGap }
        height: 480
        Surface.dark: false

        RowLayout {
            anchors { fill: parent; margins: Look.gap; leftMargin: Look.margin; rightMargin: Look.margin }
            spacing: Look.margin

            TumboImage { sprite: "art/several-faces.svg"; Layout.preferredWidth: 520; Layout.preferredHeight: 400 }
            ColumnLayout {
                spacing: Look.smallGap
                Layout.fillWidth: true

                TitleLabel { text: "#faceEnrollment.multipleFaces.title"; maxLines: 2; Layout.fillWidth: true }
                BodyLabel { text: "#faceEnrollment.multipleFaces.description"; color: Look.softInk; maxLines: 3; Layout.fillWidth: true }
            }
        }
    }
}
