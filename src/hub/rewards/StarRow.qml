import Tumbo.Ui

// The stars of the level under way: those earned are lit, the others wait as outlines.
Row {
    property int earned: 0
    property int count: 3
    property real size: 60

    spacing: Look.smallGap

    Repeater {
        model: Math.max(parent.count, 1)
        Item {
            width: size
            height: size

            Icon { size: parent.width; sprite: "art:props/star"; color: Look.faded(Look.cream, 0.2) }
            Icon {
                anchors.centerIn: parent
                size: parent.width * (index < earned ? 1 : 0)
                sprite: "art:props/star"
                color: Look.sun

                Behavior on size { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }
            }
        }
    }
}
