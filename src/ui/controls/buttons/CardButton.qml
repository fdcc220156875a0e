import Tumbo.Ui

// A cream card that can be pressed. Its children lie on its face and sink with it.
TumboButton {
    id: button

    default property alias content: top.data
    property color color: Look.cream
    property color veilColor: Look.ink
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
    onLookChanged: if (looksDisabled) disabledVeil.active = true

    TumboImage { id: plate; anchors.fill: parent; sprite: "art:controls/card"; color: button.color }
    Item { id: top; y: button.looksPressed ? 12 : 0; width: parent.width; height: parent.height - 12 }
    // What the states below show is made when it is first shown: most cards are never pressed long, switched off or
    // locked, and a page of them opens sooner without.
    Loader {
        id: pressShade
        anchors.fill: top
        visible: false
        active: false
        onVisibleChanged: if (visible) active = true
        sourceComponent: Panel { color: Look.faded(Look.ink, 0.1) }
    }
    Loader {
        id: disabledVeil
        anchors.fill: parent
        active: false
        sourceComponent: Panel {
            color: Look.stone
            visible: opacity > 0
            opacity: 0
            // Bound once made, so that it fades in as it did before it was needed.
            Component.onCompleted: opacity = Qt.binding(() => button.looksDisabled ? 0.4 : 0)

            // Slow to begin, because the start of a drag disables the button for a moment.
            Behavior on opacity { NumberAnimation { duration: Look.springy; easing.type: Easing.InOutQuart } }
        }
    }
    Loader {
        anchors { top: parent.top; right: parent.right; margins: Look.gap - 4 }
        active: button.locked
        sourceComponent: IconBadge { name: "lock-fill"; size: 88; color: Look.ink; iconColor: Look.cream }
    }
    ButtonPressedDimmer {
        id: dimmer
        dimmerImage: pressShade
        onboardingDimmerTemplate: Panel { anchors.fill: parent; color: button.veilColor; visible: false }
    }
}
