import Tumbo.Ui

// The cubes blink a pattern one after another, and then light again as a hand taps it back, over and over.
Row {
    id: example

    property var pattern: [1, 0, 2]
    property real cubeSize: 170
    property int lit: -1
    property int tapped: -1
    readonly property var colors: [Look.sky, Look.sun, Look.coral]

    spacing: cubeSize / 5

    Repeater {
        model: 3
        Item {
            required property int index
            width: example.cubeSize
            height: example.cubeSize * 1.05

            Cube {
                anchors.fill: parent
                color: example.lit === parent.index || example.tapped === parent.index ? example.colors[parent.index] : Look.stone
                scale: example.tapped === parent.index ? 0.9 : 1

                Behavior on scale { NumberAnimation { duration: Look.quick } }
            }
            Icon {
                name: "hand-index-thumb-fill"
                size: example.cubeSize / 2
                color: Look.ink
                visible: example.tapped === parent.index
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
            }
        }
    }
    SequentialAnimation {
        running: example.visible
        loops: Animation.Infinite

        ScriptAction { script: { example.lit = -1; example.tapped = -1 } }
        PauseAnimation { duration: 500 }
        ScriptAction { script: example.lit = example.pattern[0] }
        PauseAnimation { duration: 450 }
        ScriptAction { script: example.lit = example.pattern[1] }
        PauseAnimation { duration: 450 }
        ScriptAction { script: example.lit = example.pattern[2] }
        PauseAnimation { duration: 450 }
        ScriptAction { script: example.lit = -1 }
        PauseAnimation { duration: 600 }
        ScriptAction { script: example.tapped = example.pattern[0] }
        PauseAnimation { duration: 450 }
        ScriptAction { script: example.tapped = example.pattern[1] }
        PauseAnimation { duration: 450 }
        ScriptAction { script: example.tapped = example.pattern[2] }
        PauseAnimation { duration: 600 }
    }
}
