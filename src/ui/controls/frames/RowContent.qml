import Tumbo.Ui

// The inside of a ListRow or RowButton.
RowLayout {
    property alias icon: badge.name
    property alias iconColor: badge.color
    readonly property alias textLabel: title
    readonly property alias detailLabel: detail

    spacing: Look.gap

    IconBadge { id: badge; visible: name !== ""; size: 92 }
    ColumnLayout {
        spacing: 0
        BodyLabel { id: title; bold: true; maxLines: 2 }
        CaptionLabel { id: detail; visible: displayText !== "" }
    }
}
