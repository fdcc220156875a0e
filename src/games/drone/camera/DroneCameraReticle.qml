import Tumbo.Ui
import Tumbo.Games

// A framed mark over one thing that the robot sees: four corners of one stroke, however large the thing is. The item
// itself is the thing's top left corner.
DroneModeCameraReticle {
    component Corner: Item {
        property bool atRight
        property bool atBottom
        property real length
        property color color

        anchors.left: atRight ? undefined : parent.left
        anchors.right: atRight ? parent.right : undefined
        anchors.top: atBottom ? undefined : parent.top
        anchors.bottom: atBottom ? parent.bottom : undefined
        width: length
        height: length

        Panel {
            anchors { left: parent.left; right: parent.right }
            anchors.top: atBottom ? undefined : parent.top
            anchors.bottom: atBottom ? parent.bottom : undefined
            height: 12; radius: 6; color: parent.color
        }
        Panel {
            anchors { top: parent.top; bottom: parent.bottom }
            anchors.left: atRight ? undefined : parent.left
            anchors.right: atRight ? parent.right : undefined
            width: 12; radius: 6; color: parent.color
        }
    }

    reticleContainer: box
    reticleLabel: label
    reticleStrokeImage: stroke
    reticleStrokeFill: fill
    width: 0
    height: 0

    Item {
        id: box

        readonly property real arm: Math.max(Math.min(width, height) / 4, 28)

        TumboImage { id: fill; anchors.fill: parent; solid: true; radius: Look.smallGap }
        // Carries the stroke's colour, which the corners take.
        TumboImage { id: stroke; anchors.fill: parent }
        // Anchored, so that following an object in every camera frame evaluates no script but the arm's length.
        Corner { color: stroke.color; length: box.arm }
        Corner { color: stroke.color; length: box.arm; atRight: true }
        Corner { color: stroke.color; length: box.arm; atBottom: true }
        Corner { color: stroke.color; length: box.arm; atRight: true; atBottom: true }
        LegacyLabel {
            id: label
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: 320
            height: Look.bodySize * 1.4
            centered: true
            maxLines: 1
        }
    }
}
