import Tumbo.Ui

// A row that is not itself tapped: an icon, a text, a detail, and then its children, such as a switch.
Panel {
    default property alias content: row.data
    property string text
    property string detail
    property alias icon: row.icon
    property alias iconColor: row.iconColor
    readonly property alias textLabel: row.textLabel
    readonly property alias detailLabel: row.detailLabel

    implicitWidth: 900
    implicitHeight: Math.max(row.implicitHeight, Look.touch) + 2 * Look.smallGap
    Layout.fillWidth: true

    RowContent {
        id: row
        anchors { fill: parent; margins: Look.smallGap; leftMargin: Look.gap; rightMargin: Look.gap }
        textLabel.text: parent.text
        detailLabel.text: parent.detail
    }
}
