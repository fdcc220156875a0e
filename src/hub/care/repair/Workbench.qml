import Tumbo.Ui

// The robot on its stand, at the left of the card. Its children are placed on the robot, which is 480 × 576.
Panel {
    default property alias marks: spot.data
    readonly property alias robot: robot

    width: 600
    height: parent ? parent.height : 0
    color: Look.dusk

    TumboImage { anchors.centerIn: parent; width: 540; height: 540; sprite: "art:controls/disc"; color: Look.faded(Look.white, 0.14) }
    Robot { id: robot; anchors.fill: spot }
    Item { id: spot; anchors.centerIn: parent; width: 480; height: 576 }
}
