import Tumbo.Ui

// What a switch draws: mint with a tick when it is on.
Panel {
    id: track

    property bool isOn
    property real shift: isOn ? 1 : 0

    anchors.centerIn: parent
    width: 176
    height: 96
    radius: Look.round
    color: isOn ? Look.mint : Surface.dark ? Look.lilac : Look.softInk

    Behavior on shift { NumberAnimation { duration: Look.quick; easing.type: Easing.OutBack } }

    TumboImage {
        x: 10 + track.shift * 80
        y: 7
        width: 76
        height: 82
        sprite: "art:controls/pill"

        Icon { x: 16; y: 16; size: 44; color: Look.ink; sprite: track.isOn ? "art:controls/check" : "art:controls/close" }
    }
}
