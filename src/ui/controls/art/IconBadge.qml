import Tumbo.Ui

// An icon on a coloured disc.
IconProxy {
    property alias name: image.name
    property alias sprite: image.sprite
    property alias iconColor: image.color
    property alias color: disc.color
    property real size: 104
    readonly property alias image: image

    iconImage: image
    backgroundImage: disc
    implicitWidth: size
    implicitHeight: size

    TumboImage { id: disc; anchors.fill: parent; sprite: "art:controls/disc"; color: Look.lilac }
    Icon { id: image; anchors.centerIn: parent; size: parent.height * 0.54; color: Look.ink }
}
