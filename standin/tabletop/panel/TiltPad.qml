import Tumbo.Ui

// The phone as the person holds it: drag the dot to tilt it, let go and it levels out. The arrow keys do the same.
TapArea {
    id: pad

    required property Item table

    implicitWidth: 150
    implicitHeight: 150
    objectName: "tabletop_tilt_pad"

    function hold(mouse) {
        table.holdTilt(Qt.point(2 * mouse.x / width - 1, 1 - 2 * mouse.y / height))
    }
    onPressed: (mouse) => hold(mouse)
    onPositionChanged: (mouse) => { if (pressed) hold(mouse) }
    onReleased: table.releaseTilt()
    onCanceled: table.releaseTilt()

    Panel { anchors.fill: parent; radius: Look.smallRadius; color: Look.plum }
    Icon { anchors.centerIn: parent; name: "phone"; size: 56; color: Look.softCream; rotation: 90 + 30 * pad.table.tilt.x }
    Panel {
        width: 36
        height: 36
        radius: 18
        color: Look.sun
        x: (pad.width - width) / 2 * (1 + pad.table.tilt.x)
        y: (pad.height - height) / 2 * (1 - pad.table.tilt.y)
    }
}
