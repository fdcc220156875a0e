import Tumbo.Ui

// What a slider draws: its track, filled from `from` to the value, and the handle.
Item {
    id: face

    required property Item slider
    property real from: 0
    property color color
    readonly property real length: (slider.vertical ? height : width) - 2 * slider.inset

    anchors.fill: parent
    opacity: slider.interactable ? 1 : 0.45

    Panel {
        anchors.centerIn: parent
        width: face.length + height
        height: 36
        rotation: face.slider.vertical ? -90 : 0
        color: Surface.dark ? Look.ink : Look.stone

        Panel {
            x: Math.min(face.from, face.slider.normalizedValue) * face.length
            width: Math.abs(face.slider.normalizedValue - face.from) * face.length + height
            height: parent.height
            color: face.color
        }
    }
    TumboImage {
        readonly property real along: (face.slider.normalizedValue - 0.5) * face.length

        x: (face.width - width) / 2 + (face.slider.vertical ? 0 : along)
        y: (face.height - width) / 2 - (face.slider.vertical ? along : 0)
        width: 96
        height: 104
        readonly property url stated: face.slider.spriteState
                                      ? face.slider.spriteState.forState(face.slider.pointerDown,
                                                                         face.slider.interactable) : ""

        sprite: stated != "" ? stated : face.slider.pointerDown ? "art:controls/pill-down" : "art:controls/pill"
        color: stated != "" ? "white" : Surface.dark ? Look.cream : Look.dusk
    }
}
