import Tumbo.Ui

// Medium: two colours that alternate. Tap when both cubes match.
Item {
    id: stage

    property int hand: 0
    readonly property var hands: [
        { "left": [Look.sun, Look.mint, Look.sun, Look.mint], "right": [Look.sun, Look.mint, Look.sun, Look.mint], "tap": true },
        { "left": [Look.sun, Look.mint, Look.sun, Look.mint], "right": [Look.mint, Look.sky, Look.mint, Look.sky], "tap": false }
    ]

    anchors.fill: parent

    SequentialAnimation on hand {
        loops: Animation.Infinite
        PropertyAction { value: 0 }
        PauseAnimation { duration: 1800 }
        PropertyAction { value: 1 }
        PauseAnimation { duration: 1800 }
    }

    Row {
        anchors.centerIn: parent
        spacing: Look.gap * 2

        PatternCube { width: 200; height: 210; pattern: stage.hands[stage.hand].left }
        Item {
            width: 120
            height: 210

            Icon {
                anchors.centerIn: parent
                width: 110
                height: 110
                name: stage.hands[stage.hand].tap ? "hand-index-thumb-fill" : "x-circle-fill"
                color: stage.hands[stage.hand].tap ? Look.mint : Look.coral
            }
        }
        PatternCube { width: 200; height: 210; pattern: stage.hands[stage.hand].right }
    }
}
