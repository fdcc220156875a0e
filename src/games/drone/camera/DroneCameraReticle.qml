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
        Repeater {
            model: [[0, 0], [1, 0], [0, 1], [1, 1]]

            Item {
                x: modelData[0] * (box.width - width)
                y: modelData[1] * (box.height - height)
                width: box.arm
                height: box.arm

                Panel { y: modelData[1] * (parent.height - height); width: parent.width; height: 12; radius: 6; color: stroke.color }
                Panel { x: modelData[0] * (parent.width - width); width: 12; height: parent.height; radius: 6; color: stroke.color }
            }
        }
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
