import Tumbo.Ui

// The main button of a screen, and with other colours every other one. Locked, it shows a padlock but can be tapped.
TumboButton {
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
    readonly property alias plate: face
    readonly property alias iconImage: face.iconImage
    property bool locked: false

    implicitWidth: face.naturalWidth
    implicitHeight: Look.touch + Look.lip
    buttonGraphics: [face.graphic]
    alphaController: button
    textLabel: label
    textLabelOffset: -Look.lip
    textEnabledColor: textColor
    textPressedColor: textColor
    textDisabledColor: Look.softInk
    showDisabledStateWhenInteractable: locked
    glintAnimator: glint

    ButtonFace {
        id: face
        button: button
        label: label
        plateColor: button.color
        icon: button.locked ? "lock-fill" : button.icon

        ButtonCaption { id: label; face: face }
    }
    Glint { id: glint; visible: button.alwaysShowGlintWhenEnabled }
}
