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
            // Painted once and grown by its scale: a star painted only once earned would change the pictures that the
            // app holds whenever the robot earns one.
            Icon {
                anchors.centerIn: parent
                size: parent.width
                scale: index < earned ? 1 : 0
                sprite: "art:props/star"
                color: Look.sun

                Behavior on scale { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }
            }
        }
    }
}
