import Tumbo.Ui

// What the round-ended buttons draw: the plate, an icon, and room for the label that is given to it as a child.
TumboImage {
    id: face

    required property Item button
    required property Item label
    property color plateColor
    property alias icon: glyph.name
    property alias iconSprite: glyph.sprite
    property alias iconSize: glyph.size
    property bool tintsIcon: true
    readonly property alias iconImage: glyph
    readonly property alias underlay: underlay // between the plate and what is written on it

    readonly property bool hasIcon: glyph.sprite.toString() !== ""
    readonly property bool hasText: label.displayText !== ""
    readonly property real iconRoom: hasIcon ? glyph.size + (hasText ? Look.smallGap : 0) : 0
    readonly property real naturalWidth: hasText ? Math.max(label.implicitWidth + iconRoom + 112, 280) : Look.touch
    readonly property real labelWidth: Math.max(Math.min(label.implicitWidth, width - iconRoom - 64), 0)
    readonly property real labelHeight: height * 12 / 13
    readonly property int labelLines: labelWidth < 0.7 * label.implicitWidth ? 2 : 1
    readonly property real labelX: (width - labelWidth + iconRoom) / 2

    readonly property QuorButtonImage graphic: QuorButtonImage {
        targetImage: face
        enabledColor: face.plateColor
        pressedSprite: "art:controls/pill-down"
        pressedColor: Look.pressed(face.plateColor)
        disabledSprite: "art:controls/pill-flat"
        disabledColor: face.Surface.dark ? Look.faded(Look.stone, 0.85) : Look.stone
    }

    anchors.fill: parent
    sprite: "art:controls/pill"
    color: plateColor

    Item { id: underlay; anchors.fill: parent }
    Icon {
        id: glyph
        x: face.labelX - face.iconRoom
        y: (face.labelHeight - height) / 2 + (face.button.looksPressed ? Look.lip : 0)
        size: 56
        color: face.tintsIcon ? face.label.color : Look.white
    }
}
