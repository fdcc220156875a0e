import Tumbo.Connect
import Tumbo.Ui

AndroidNetworkCell {
    implicitHeight: row.implicitHeight
    label: row.titleLabel
    button: row
    selectedHighlight: tick
    Layout.fillWidth: true

    RowButton {
        id: row
        anchors.fill: parent
        icon: "wifi"
        iconColor: Look.sky
        color: Look.mist
        showsArrow: false

        IconBadge { id: tick; size: 84; color: Look.mint; sprite: "art:controls/check" }
    }
    Rectangle {
        anchors.fill: parent
        visible: tick.visible
        color: "transparent"
        radius: Look.radius
        border { width: 8; color: Look.mint }
    }
}
