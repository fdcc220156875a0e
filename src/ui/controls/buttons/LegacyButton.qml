import Tumbo.Ui

// A PrimaryButton for code that holds a TumboButtonLegacy.
TumboButtonLegacy {
    id: button

    property alias text: label.text
    property alias fontSize: label.fontSize
    property string icon
    property alias iconSprite: face.iconSprite
    property alias iconSize: face.iconSize
    property alias tintsIcon: face.tintsIcon
    property color color: Look.sky
    property color textColor: Look.ink
    property string place: "buttonRow" // in a DialogCard
    readonly property alias caption: label
    readonly property alias plate: face
    readonly property alias iconImage: face.iconImage

    implicitWidth: face.naturalWidth
    implicitHeight: Look.touch + Look.lip
    buttonGraphics: [face.graphic]
    alphaController: button
    textLabel: label
    textLabelOffset: -Look.lip
    textEnabledColor: textColor
    textPressedColor: textColor
    textDisabledColor: Look.softInk

    ButtonFace {
        id: face
        button: button
        label: label
        plateColor: button.color
        icon: button.icon

        QuorTextLegacy {
            id: label
            x: face.labelX
            width: face.labelWidth
            y: Look.lip
            height: face.labelHeight - 2 * y
            maxLines: face.labelLines
            fontSize: Look.buttonSize
            bold: true
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
