import Tumbo.Ui

// A dialog's card, centred in its parent: a picture on the left; the title, the text and its children on the right.
// Of those children, text buttons go into a row at the bottom and a close button into the corner.
PointerArea {
    id: card

    default property alias content: column.data
    property alias title: heading.text
    property alias text: body.text
    property alias picture: image.name
    property alias figure: stage.data // in place of a picture: a Robot, say
    property color haloColor: Look.sky
    property real pictureSize: 480
    readonly property alias titleLabel: heading
    readonly property alias textLabel: body
    readonly property alias pictureImage: image
    readonly property bool hasPicture: image.sprite.toString() !== "" || stage.children.length > 0

    anchors.centerIn: parent
    implicitWidth: hasPicture ? 1520 : 1200
    implicitHeight: Math.min(row.implicitHeight + 2 * row.anchors.margins + 12, PhoneScreen.canvasSize.height - 2 * Look.gap)
    Surface.dark: false

    Component.onCompleted: {
        for (const child of Array.from(column.children)) {
            if (child.place) {
                child.parent = child.place === "corner" ? corner : buttons
                child.y = 0
            }
        }
        column.ensurePolished() // or it would go on placing the children that it has lost
    }

    Card { anchors.fill: parent }
    RowLayout {
        id: row
        anchors { fill: parent; margins: Look.margin + Look.smallGap; bottomMargin: anchors.margins + 12 }
        spacing: Look.margin

        Item {
            visible: card.hasPicture
            Layout.preferredWidth: card.pictureSize
            Layout.preferredHeight: card.pictureSize

            TumboImage { anchors.fill: parent; sprite: "art:controls/disc"; color: Look.faded(card.haloColor, 0.25) }
            Picture { id: image; anchors { fill: parent; margins: 24 } }
            ColumnLayout { id: stage; anchors.fill: image }
        }
        ColumnLayout {
            spacing: Look.margin - 8
            Layout.maximumHeight: Infinity

            ColumnLayout {
                id: column
                spacing: Look.gap - 8
                z: 1 // a field's hint may lie over the buttons for a moment

                TitleLabel {
                    id: heading
                    visible: displayText !== ""
                    Layout.rightMargin: corner.visibleChildren.length > 0 ? Look.touch - Look.gap : 0
                }
                BodyLabel { id: body; visible: displayText !== ""; color: Look.softInk }
            }
            ButtonRow { id: buttons; visible: children.length > 0; Layout.alignment: Qt.AlignRight | Qt.AlignBottom }
        }
    }
    Row { id: corner; anchors { top: parent.top; right: parent.right; margins: Look.gap - 8 } }
}
