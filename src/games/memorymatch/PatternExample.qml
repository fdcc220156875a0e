import Tumbo.Ui

// The cubes blink a pattern one after another, and a hand taps it back, over and over.
Item {
    id: example

    property var pattern: [1, 0, 2]
    property int lit: -1
    property int tapped: -1
    readonly property var colors: [Look.sky, Look.sun, Look.coral]

    implicitWidth: 720
    implicitHeight: 300

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Look.gap

        Repeater {
            model: 3
            Cube {
                required property int index
                width: 170
                height: 178
                color: example.lit === index || example.tapped === index ? example.colors[index] : Look.stone
                scale: example.tapped === index ? 0.92 : 1

                Behavior on scale { NumberAnimation { duration: Look.quick } }
            }
        }
    }
    Icon {
        id: hand
        name: "hand-index-thumb-fill"
        size: 96
        color: Look.ink
        visible: example.tapped >= 0
        x: row.x + Math.max(0, example.tapped) * (170 + Look.gap) + 85 - size / 2
        y: row.y + 120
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
