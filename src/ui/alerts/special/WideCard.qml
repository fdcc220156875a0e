import Tumbo.Ui

// A card for more than an alert says: a title and a close button over whatever is put into it.
PointerArea {
    default property alias content: column.data
    readonly property alias titleLabel: heading
    readonly property alias closeButton: close
    property alias title: heading.text

    anchors.centerIn: parent
    width: 1640
    height: 940
    Surface.dark: false

    Card { anchors.fill: parent }
    ColumnLayout {
        id: column
        anchors { fill: parent; margins: Look.margin + Look.smallGap; topMargin: Look.margin }
        spacing: Look.gap

        TitleLabel { id: heading; maxLines: 1; Layout.rightMargin: Look.touch }
    }
    CloseButton { id: close; anchors { top: parent.top; right: parent.right; margins: Look.gap - 8 } }
}
