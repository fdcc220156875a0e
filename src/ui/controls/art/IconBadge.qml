import Tumbo.Ui

// An icon on a coloured disc.
IconProxy {
    id: badge

    property string name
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
    // An `Icon` without what it needs in a layout, since there are many badges.
    TumboImage {
        id: image
        anchors.centerIn: parent
        width: parent.height * 0.54
        height: width
        sprite: badge.name ? "icon:" + badge.name : ""
        color: Look.ink
    }
}
