import Tumbo.Ui

// The robot saw more than one face at once, and cannot tell which is the one to learn.
Item {
    anchors.fill: parent

    Card {
        anchors { top: parent.top; topMargin: 170; horizontalCenter: parent.horizontalCenter }
        width: 1500
        height: 420
        Surface.dark: false

        RowLayout {
            anchors { fill: parent; margins: Look.gap; leftMargin: Look.margin; rightMargin: Look.margin }
            spacing: Look.margin

            TumboImage { sprite: "art/several-faces.svg"; Layout.preferredWidth: 468; Layout.preferredHeight: 360 }
            ColumnLayout {
                spacing: Look.smallGap
                Layout.fillWidth: true

                TitleLabel { text: "#faceEnrollment.multipleFaces.title"; maxLines: 2; Layout.fillWidth: true }
                BodyLabel { text: "#faceEnrollment.multipleFaces.description"; color: Look.softInk; maxLines: 3; Layout.fillWidth: true }
            }
        }
    }
}
