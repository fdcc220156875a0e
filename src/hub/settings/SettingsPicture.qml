import Tumbo.Ui

// A panel's picture on a coloured field. It takes the room that the panel's other children leave.
Panel {
    property alias name: image.name
    property alias sprite: image.sprite

    radius: Look.smallRadius
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.minimumHeight: 200

    TumboImage { anchors.fill: image; sprite: "art:controls/disc"; color: Look.faded(Look.white, 0.22) }
    Picture { id: image; anchors { fill: parent; margins: Look.smallGap } }
}
