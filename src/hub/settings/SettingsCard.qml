import Tumbo.Ui

// The face of a settings panel: an icon and a title over a column of its children.
Card {
    default property alias content: column.data
    property alias title: heading.text
    readonly property alias titleLabel: heading
    property alias icon: badge.name
    property alias iconColor: badge.color
    property alias trailing: end.data
    property alias spacing: column.spacing

    // The gap below is for the scroll bar.
    anchors { fill: parent; bottomMargin: Look.gap }

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Look.gap + 8; topMargin: Look.gap - 8 }
        height: Look.touch + Look.lip
        spacing: Look.gap - 8

        IconBadge { id: badge }
        HeadingLabel { id: heading }
        Row { id: end; visible: children.length > 0 }
    }
    ColumnLayout {
        id: column
        anchors { left: header.left; right: header.right; top: header.bottom; bottom: parent.bottom }
        anchors { topMargin: Look.smallGap; bottomMargin: Look.gap + Look.smallGap }
        spacing: Look.smallGap
    }
}
