import Tumbo.Ui

// Easy: one colour on every light. Tap when both cubes match.
Item {
    id: stage

    property int hand: 0
    readonly property var hands: [
        { "left": [Look.sun, Look.sun, Look.sun, Look.sun], "right": [Look.sun, Look.sun, Look.sun, Look.sun], "tap": true },
        { "left": [Look.sun, Look.sun, Look.sun, Look.sun], "right": [Look.sky, Look.sky, Look.sky, Look.sky], "tap": false }
    ]

    anchors.fill: parent
    clip: true

    SequentialAnimation on hand {
        loops: Animation.Infinite
        PropertyAction { value: 0 }
        PauseAnimation { duration: 1800 }
        PropertyAction { value: 1 }
        PauseAnimation { duration: 1800 }
    }

    // As tall as the place that the slide leaves it, and narrow enough that both cubes and the sign between them fit.
    readonly property real cubeSize: Math.max(0, Math.min(height, 210, (width - 4 * Look.gap) / (2 / 1.05 + 0.6)))

    Row {
        anchors.centerIn: parent
        spacing: Look.gap * 2

        PatternCube { width: stage.cubeSize / 1.05; height: stage.cubeSize; pattern: stage.hands[stage.hand].left }
        Item {
            width: stage.cubeSize * 0.6
            height: stage.cubeSize

            Icon {
                anchors.centerIn: parent
                width: stage.cubeSize / 2
                height: stage.cubeSize / 2
                name: stage.hands[stage.hand].tap ? "hand-index-thumb-fill" : "x-circle-fill"
                color: stage.hands[stage.hand].tap ? Look.mint : Look.coral
            }
        }
        PatternCube { width: stage.cubeSize / 1.05; height: stage.cubeSize; pattern: stage.hands[stage.hand].right }
    }
}
