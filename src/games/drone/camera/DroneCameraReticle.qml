import Tumbo.Ui
import Tumbo.Games

// A framed mark over one thing that the robot sees: four corners of one stroke, however large the thing is. The item
// itself is the thing's top left corner.
DroneModeCameraReticle {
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
        // Each corner is a bar along the edge and one down the side, as long as the arm. Anchored, so that following an
        // object in every camera frame evaluates no script but the arm's length.
        Panel { anchors { left: parent.left; top: parent.top } width: box.arm; height: 12; radius: 6; color: stroke.color }
        Panel { anchors { left: parent.left; top: parent.top } width: 12; height: box.arm; radius: 6; color: stroke.color }
        Panel { anchors { right: parent.right; top: parent.top } width: box.arm; height: 12; radius: 6; color: stroke.color }
        Panel { anchors { right: parent.right; top: parent.top } width: 12; height: box.arm; radius: 6; color: stroke.color }
        Panel { anchors { left: parent.left; bottom: parent.bottom } width: box.arm; height: 12; radius: 6; color: stroke.color }
        Panel { anchors { left: parent.left; bottom: parent.bottom } width: 12; height: box.arm; radius: 6; color: stroke.color }
        Panel { anchors { right: parent.right; bottom: parent.bottom } width: box.arm; height: 12; radius: 6; color: stroke.color }
        Panel { anchors { right: parent.right; bottom: parent.bottom } width: 12; height: box.arm; radius: 6; color: stroke.color }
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
