import QtQuick

// A horizontal slider of a developer pane made of Qt Quick's own items, for a list that makes dozens at once: it looks
// and drags as a pane's `Slider`. `moved` tells of each change by the pointer or the keys; `value` stays in its range
// as long as whoever sets it clamps it, as the C++ wrapper does.
Item {
    id: slider

    property real from: 0
    property real to: 1
    property real value: 0
    readonly property real position: to === from ? 0 : Math.min(Math.max((value - from) / (to - from), 0), 1)
    readonly property alias pressed: area.pressed
    signal moved

    function moveTo(position) {
        const old = value
        value = from + (to - from) * Math.min(Math.max(position, 0), 1)
        if (value !== old)
            moved()
    }
    // By 0.1 of the value, as a `Slider` without a step size does.
    function step(by) {
        if (to !== from)
            moveTo(position + by / (to - from))
    }

    implicitWidth: 160
    implicitHeight: 13
    activeFocusOnTab: true

    Keys.onLeftPressed: step(-0.1)
    Keys.onDownPressed: step(-0.1)
    Keys.onRightPressed: step(0.1)
    Keys.onUpPressed: step(0.1)

    Rectangle {
        y: Math.round((slider.height - height) / 2)
        width: slider.width
        height: 5
        radius: 2
        border.color: "#ABABAB"
        gradient: DebugLook.groove

        Rectangle {
            width: slider.position * parent.width
            height: parent.height
            radius: 2
            border.color: "#236690"
            gradient: DebugLook.fill
        }
    }

    Rectangle {
        x: Math.round(slider.position * (slider.width - width))
        y: Math.round((slider.height - height) / 2)
        width: 13
        height: 13
        radius: 2
        border.color: "#ABABAB"
        gradient: slider.pressed ? null : DebugLook.raised
        color: "#D9D9D9" // pressed
    }

    TapArea {
        id: area

        property real pressedAt

        anchors.fill: parent
        onPressed: (mouse) => {
            pressedAt = mouse.x
            slider.forceActiveFocus(Qt.MouseFocusReason)
        }
        onPositionChanged: (mouse) => {
            // Once it is dragged sideways, the list around it may no longer take the pointer, as from a `Slider`.
            if (Math.abs(mouse.x - pressedAt) > Qt.styleHints.startDragDistance)
                preventStealing = true
            slider.moveTo((mouse.x - 6.5) / (slider.width - 13))
        }
        onReleased: preventStealing = false
        onCanceled: preventStealing = false
    }
}
