pragma Singleton
import QtQuick

// The colours, sizes and times of the app's look. Templates take theirs from here.
QtObject {
    readonly property color ink: "#23204A"
    readonly property color cream: "#FFF6E8"
    readonly property color night: "#2B2A66"
    readonly property color dusk: "#5A4FB0"
    readonly property color coral: "#FF6B5E" // repair, danger
    readonly property color sun: "#FFC53D" // energy, sparks
    readonly property color mint: "#35D0A0" // play, the robot
    readonly property color sky: "#45B3FF" // the main button
    readonly property color lilac: "#9C8CFF"
    readonly property color white: "#FFFFFF"

    readonly property color softInk: "#55517F" // quiet text on light
    readonly property color softCream: "#E4DEFF" // quiet text on dark
    readonly property color mist: "#E4DEF5" // quiet plates on light
    readonly property color shade: "#8C1B1940" // quiet plates on dark
    readonly property color plum: "#6B5FCB" // quiet buttons on dark
    readonly property color stone: "#CFCBDD" // what is disabled
    readonly property color veil: "#B3171533" // over what must wait

    readonly property int hugeSize: 84
    readonly property int titleSize: 68
    readonly property int headingSize: 54
    readonly property int buttonSize: 46
    readonly property int bodySize: 42
    readonly property int captionSize: 36

    readonly property int touch: 120 // the smallest thing to tap
    readonly property int lip: 10 // how far a button sinks
    readonly property int margin: 56 // from the edge of the screen or of a dialog
    readonly property int gap: 32
    readonly property int smallGap: 16
    readonly property int radius: 44
    readonly property int smallRadius: 28
    readonly property int round: 9999 // as a radius: half circles

    readonly property int quick: 140 // milliseconds
    readonly property int springy: 320

    function pressed(color) {
        return Qt.darker(color, 1.09)
    }

    function faded(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }
}
