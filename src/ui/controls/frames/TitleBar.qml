import Tumbo.Ui

// A screen's top row: what is `leading`, the title, and then its children.
RowLayout {
    property alias title: label.text
    readonly property alias titleLabel: label
    property alias leading: start.data

    spacing: Look.gap
    Layout.fillHeight: false
    Layout.minimumHeight: Look.touch + Look.lip

    Row { id: start; spacing: Look.gap; visible: children.length > 0 }
    TitleLabel { id: label; maxLines: 1 }
}
