import Tumbo.Ui

// What both kinds of wheel draw: rows that fade towards the ends, over a band that marks the selected one. A tap on a
// row selects it.
Flickable {
    id: drum

    readonly property real rowHeight: 96
    readonly property alias rows: rows
    readonly property Component row: WheelItem {
        id: row

        // In rows from the middle. The five rows take turns, so a row's place comes round with the scrolling.
        readonly property real distance: {
            const turn = ((Number(objectName) || 0) - drum.contentY / height) % 5
            return Math.min(Math.abs(turn), 5 - Math.abs(turn))
        }

        y: (drum.height - height) / 2
        width: drum.width
        height: drum.rowHeight
        itemText: label

        HeadingLabel {
            id: label
            anchors { fill: parent; leftMargin: Look.smallGap; rightMargin: Look.smallGap }
            centered: true
            opacity: Math.min(1 - row.distance * 0.3, (2.5 - row.distance) * 2)
            scale: 1 - row.distance * 0.13
        }
        TapArea { anchors.fill: parent; onClicked: drum.parent.selectRow(row) }
    }

    anchors.fill: parent
    contentHeight: height
    flickableDirection: Flickable.VerticalFlick
    clip: true

    Panel {
        y: drum.contentY + (drum.height - height) / 2
        width: drum.width
        height: drum.rowHeight
        radius: Look.smallRadius
    }
    Item { id: rows }
}
