import Tumbo.Ui

// A cream card that can be pressed. Its children lie on its face and sink with it.
TumboButton {
    id: button

    default property alias content: top.data
    property color color: Look.cream
    property alias veilColor: tutorialVeil.color
    property bool locked: false
    readonly property alias plate: plate
    readonly property alias dimmer: dimmer

    alphaController: button
    showDisabledStateWhenInteractable: locked
    textEnabledColor: Look.ink
    textPressedColor: Look.ink
    textDisabledColor: Look.ink
    buttonGraphics: QuorButtonImage {
        targetImage: plate
        enabledColor: button.color
        pressedSprite: "art:controls/card-down"
        pressedColor: button.color
        disabledColor: button.color
    }
    Surface.dark: false

    TumboImage { id: plate; anchors.fill: parent; sprite: "art:controls/card"; color: button.color }
    Item { id: top; y: button.looksPressed ? 12 : 0; width: parent.width; height: parent.height - 12 }
    Panel { id: pressShade; anchors.fill: top; color: Look.faded(Look.ink, 0.1); visible: false }
    Panel {
        anchors.fill: parent
        color: Look.stone
        visible: opacity > 0
        opacity: button.looksDisabled ? 0.4 : 0

        // Slow to begin, because the start of a drag disables the button for a moment.
        Behavior on opacity { NumberAnimation { duration: Look.springy; easing.type: Easing.InOutQuart } }
    }
    IconBadge {
        anchors { top: parent.top; right: parent.right; margins: Look.gap - 4 }
        visible: button.locked
        name: "lock-fill"
        size: 88
        color: Look.ink
        iconColor: Look.cream
    }
    Panel { id: tutorialVeil; anchors.fill: parent; color: Look.ink; visible: false }
    ButtonPressedDimmer { id: dimmer; dimmerImage: pressShade; onboardingDimmer: tutorialVeil }
}
