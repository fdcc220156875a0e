import QtQuick
import Tumbo.Ui

// A cube as the table shows one that waits for a tap: a single white light running round it, the others dark.
Cube {
    id: cube
    objectName: "tapMeCube"

    property int lit: 0

    color: Look.ink
    Component.onCompleted: showLit()
    onLitChanged: showLit()

    function showLit() {
        for (let side = 0; side < lights.length; ++side)
            lights[side].color = side === lit ? Look.white : Look.ink
    }

    Timer {
        interval: 150 // as the cube's own cycle
        running: cube.visible
        repeat: true
        onTriggered: cube.lit = (cube.lit + 1) % cube.lights.length
    }
}
