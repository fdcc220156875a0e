import Tumbo.Ui

// A row of dots with a pulse that runs along it.
Row {
    id: dots

    property color color: Look.sun
    property int count: 5
    property real pulse: 0

    anchors.centerIn: parent
    spacing: Look.gap

    NumberAnimation on pulse { running: dots.visible; from: -1.5; to: dots.count + 0.5; duration: 1200; loops: Animation.Infinite }

    Repeater {
        model: dots.count

        Panel {
            readonly property real lit: Math.max(0, 1 - Math.abs(dots.pulse - index) / 1.5)

            width: 40
            height: 40
            color: dots.color
            opacity: 0.4 + 0.6 * lit
            scale: 0.7 + 0.3 * lit
        }
    }
}
