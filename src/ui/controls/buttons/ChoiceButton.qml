import Tumbo.Ui

// One of several choices. The chosen one stays down, in its own colour and with a tick.
TumboRadioButton {
    id: button

    property alias text: label.text
    property alias fontSize: label.fontSize
    property string icon
    property alias iconSprite: face.iconSprite
    property alias iconSize: face.iconSize
    property alias tintsIcon: face.tintsIcon
    property color color: Look.mist
    property color textColor: Look.ink
    property string place: "buttonRow" // in a DialogCard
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
    pressedTintImage: face
    pressedTintColor: Look.mint

    ButtonFace {
        id: face
        button: button
        label: label
        plateColor: button.color
        icon: button.showPressedStateOnRelease ? "check-circle-fill" : button.icon

        ButtonCaption { id: label; face: face }
    }
}
