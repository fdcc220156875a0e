import Tumbo.Ui

// A scrolling text of any length, given with SetString.
QuorInfiniteScrollView {
    readonly property alias scrollArea: area

    contentContainer: area.content
    textCellTemplate: LegacyLabel { fontSize: Look.captionSize; autoSizing: false; verticalAlignment: Text.AlignTop }
    Layout.fillWidth: true
    Layout.fillHeight: true

    ScrollArea { id: area; anchors.fill: parent; spacing: 0 }
}
