import Tumbo.Ui

// The sheet of every news pop-up: a band of the entry's colours across its head with the pop-up's own title, a
// picture on the left, and the title, the text, what else the pop-up holds and its buttons on the right.
PointerArea {
    id: card

    default property alias content: extra.data
    property alias buttons: buttonRow.data
    property bool hasPicture: true
    property bool hasBand: true
    readonly property alias leftCap: leftCap
    readonly property alias rightCap: rightCap
    readonly property alias gradient: gradient
    readonly property alias bandTitle: bandTitle
    readonly property alias title: heading
    readonly property alias description: body
    readonly property alias picture: picture
    readonly property alias closeButton: close

    anchors.centerIn: parent
    implicitWidth: hasPicture ? 1560 : 1240
    implicitHeight: Math.min(column.implicitHeight + 2 * Look.margin + 12, PhoneScreen.canvasSize.height - 2 * Look.gap)
    Surface.dark: false

    Card { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Look.margin; bottomMargin: Look.margin + 12 }
        spacing: Look.gap

        Item {
            id: band
            visible: card.hasBand
            Layout.fillWidth: true
            Layout.rightMargin: Look.touch
            Layout.preferredHeight: 128

            // The caps are round ends; the gradient lies over their inner halves, so that no seam shows.
            TumboImage { id: leftCap; solid: true; radius: height / 2; width: height; height: parent.height }
            TumboImage {
                id: rightCap
                anchors.right: parent.right
                solid: true
                radius: height / 2
                width: height
                height: parent.height
            }
            TumboImage {
                id: gradient
                x: height / 2
                width: parent.width - height
                height: parent.height
                solid: true
                material: Material { shader: "HorizontalGradient" }
            }
            HeadingLabel {
                id: bandTitle
                anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin }
                color: Look.white
                outlineColor: Look.faded(Look.ink, 0.35)
                centered: true
                verticalAlignment: Text.AlignVCenter
            }
        }
        RowLayout {
            spacing: Look.margin
            Layout.fillWidth: true

            Item {
                visible: card.hasPicture
                Layout.preferredWidth: 420
                Layout.preferredHeight: 420
                Layout.alignment: Qt.AlignTop

                TumboImage { anchors.fill: parent; sprite: "art:controls/disc"; color: Look.faded(Look.sky, 0.25) }
                TumboImage { id: picture; anchors { fill: parent; margins: 24 } }
            }
            ColumnLayout {
                spacing: Look.gap - 8
                Layout.fillWidth: true

                TitleLabel { id: heading; visible: displayText !== "" }
                BodyLabel { id: body; visible: displayText !== ""; color: Look.softInk; maxLines: 5 }
                ColumnLayout { id: extra; spacing: Look.smallGap; visible: children.length > 0; Layout.fillWidth: true }
                ButtonRow { id: buttonRow; Layout.alignment: Qt.AlignRight | Qt.AlignBottom; Layout.topMargin: Look.smallGap }
            }
        }
    }
    CloseButton { id: close; anchors { top: parent.top; right: parent.right; margins: Look.gap - 8 } }
}
