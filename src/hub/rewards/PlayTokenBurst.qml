import Tumbo.Ui

// Stars that fly out from the play token and fade; `withIcon` also pops the token itself.
Item {
    id: burst

    property bool withIcon: true
    property real progress: 0

    anchors.centerIn: parent

    NumberAnimation on progress { from: 0; to: 1; duration: 900; easing.type: Easing.OutCubic }

    Icon {
        visible: burst.withIcon
        anchors.centerIn: parent
        size: 160 * Math.min(1, 2 * burst.progress)
        sprite: "art:spark"
        color: Look.sun
    }
    Repeater {
        model: 8
        Icon {
            readonly property real angle: index * 2 * Math.PI / 8

            visible: burst.progress < 1
            x: Math.sin(angle) * 200 * burst.progress - size / 2
            y: -Math.cos(angle) * 200 * burst.progress - size / 2
            size: index % 2 ? 36 : 56
            opacity: Math.min(3 * (1 - burst.progress), 1)
            sprite: "art:props/star"
            color: index % 2 ? Look.mint : Look.sun
        }
    }
}
