import Tumbo.Ui

// A row that is tapped: an icon, a text, a detail, its children and an arrow.
CardButton {
    id: button

    default property alias trailing: row.data
    property string text
    property string detail
    property alias icon: row.icon
    property alias iconColor: row.iconColor
    property bool showsArrow: true
    readonly property alias titleLabel: row.textLabel
    readonly property alias detailLabel: row.detailLabel

    implicitWidth: 900
    implicitHeight: Math.max(row.implicitHeight, 108) + 2 * Look.smallGap + 12
    textLabel: row.textLabel
    Layout.fillWidth: true

    RowContent {
        id: row
        anchors { fill: parent; margins: Look.smallGap; leftMargin: Look.gap; rightMargin: button.showsArrow ? Look.touch : Look.gap }
        textLabel.text: button.text
        detailLabel.text: button.detail
    }
    Icon {
        anchors { right: parent.right; rightMargin: Look.gap + 8; verticalCenter: parent.verticalCenter }
        visible: button.showsArrow && !button.locked
        sprite: "art:controls/next"
        color: Look.softInk
        size: 52
    }
}
