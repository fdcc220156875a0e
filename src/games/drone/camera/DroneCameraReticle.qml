import Tumbo.Ui
import Tumbo.Games

// A framed mark over one thing that the robot sees. The item itself is the thing's top left corner.
DroneModeCameraReticle {
    reticleContainer: box
    reticleLabel: label
    reticleStrokeImage: stroke
    reticleStrokeFill: fill
    width: 0
    height: 0

    Item {
        id: box

        TumboImage { id: fill; anchors.fill: parent; solid: true; radius: Look.smallRadius }
        TumboImage { id: stroke; anchors.fill: parent; sprite: "reticle.svg" }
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
