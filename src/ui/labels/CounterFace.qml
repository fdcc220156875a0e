import Tumbo.Ui

// What the counters of items draw: a pill with an icon and a number, and the burst for a gain.
Panel {
    id: face

    readonly property alias icon: icon
    readonly property alias label: label
    readonly property real naturalWidth: 140 + Math.max(label.implicitWidth, 80)
    readonly property Component burst: Animator {
        id: burst

        property real progress: 1

        anchors.centerIn: parent

        AnimatorState { name: "Idle" }
        AnimatorState {
            name: "SparksBurstAnimation"
            animation: NumberAnimation { target: burst; property: "progress"; from: 0; to: 1; duration: 650; easing.type: Easing.OutCubic }
        }
        // The stars are made with the counter, and at rest they are clear: stars made for each burst would leave their
        // pictures with the renderer until it next draws, at moments of its own.
        Repeater {
            model: 7
            Icon {
                readonly property real angle: index * 2 * Math.PI / 7

                x: Math.sin(angle) * 84 * burst.progress - size / 2
                y: -Math.cos(angle) * 84 * burst.progress - size / 2
                size: index % 2 ? 30 : 44
                opacity: Math.min(3 * (1 - burst.progress), 1)
                sprite: "art:props/star"
                color: Look.sun
            }
        }
    }

    anchors.fill: parent
    radius: Look.round

    Icon { id: icon; x: 26; anchors.verticalCenter: parent.verticalCenter; size: 52; color: Surface.dark ? Look.sun : Look.dusk }
    HeadingLabel {
        id: label
        anchors { fill: parent; leftMargin: 100; rightMargin: 36 }
        fontSize: Look.buttonSize
        centered: true
        onVisibleChanged: if (visible) pop.restart()

        NumberAnimation on scale { id: pop; running: false; from: 1.3; to: 1; duration: Look.springy; easing.type: Easing.OutBack }
    }
}
