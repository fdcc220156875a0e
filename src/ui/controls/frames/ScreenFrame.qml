import Tumbo.Ui

// A whole screen: the night sky, a title bar, and below it a column for its children.
Item {
    default property alias content: column.data
    property alias title: bar.title
    readonly property alias titleLabel: bar.titleLabel
    property alias leading: bar.leading
    property alias trailing: end.data
    property alias spacing: column.spacing

    anchors.fill: parent

    NightBackdrop {}
    TitleBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Look.margin; topMargin: Look.gap }
        height: Look.touch + Look.lip

        Row { id: end; spacing: Look.gap }
    }
    ColumnLayout {
        id: column
        anchors { left: bar.left; right: bar.right; top: bar.bottom; bottom: parent.bottom }
        anchors { topMargin: Look.gap; bottomMargin: Look.margin }
        spacing: Look.gap
    }
}
