import Tumbo.Ui

// The walkthrough's pieces over a whole screen: the balloons and their continue buttons, two arrows that point down at
// the middle of the screen, and a dimmer that keeps taps away. Everything starts hidden.
OnboardingScriptedStageAsset {
    id: kit

    /// The balloon above an anchor stands to its left.
    property alias bottomLeansLeft: bottom.leansLeft

    anchors.fill: parent
    onboardingBalloon: balloon
    onboardingBalloonCentered: centered
    onboardingBalloonBottom: bottom
    continueButtonInstance: goOn
    continueButtonCenteredInstance: goOnCentered
    arrowContainer: arrows
    clickBlocker: blocker

    TumboImage {
        id: blocker
        anchors.fill: parent
        visible: false
        solid: true
        color: Look.ink
        opacity: 0.72

        PointerArea { anchors.fill: parent }
    }

    Item {
        id: arrows
        anchors.fill: parent
        visible: false

        component Arrow: Rectangle {
            id: arrow
            objectName: "walkthrough_arrow"
            property int side: 1
            x: parent.width / 2 + side * 300 - width / 2
            y: parent.height * 0.27
            width: 150
            height: width
            radius: width / 2
            color: Look.sun
            rotation: -side * 20
            transform: Translate {
                SequentialAnimation on y {
                    loops: Animation.Infinite
                    NumberAnimation { from: 0; to: 24; duration: 420; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 24; to: 0; duration: 420; easing.type: Easing.InOutSine }
                }
            }

            Rectangle { x: (arrow.width - width) / 2; y: 30; width: 22; height: 84; radius: 11; color: Look.ink }
            Repeater {
                model: [-1, 1]
                Rectangle {
                    required property int modelData
                    x: arrow.width / 2 - width / 2 + modelData * 18
                    y: 78
                    width: 22
                    height: 56
                    radius: 11
                    rotation: modelData * 45
                    color: Look.ink
                }
            }
        }
        Arrow { side: -1 }
        Arrow { side: 1 }
    }

    Item {
        id: room
        anchors.fill: parent

        WalkthroughBalloon {
            id: balloon
            anchors.centerIn: parent
            readonly property bool holdsButton: goOn.visible || kit.continueButtonDue
            footRoom: holdsButton && !goOn.isBeside ? goOn.height : 0
            sideRoom: holdsButton && goOn.isBeside ? goOn.width : 0
        }
        WalkthroughBalloon { id: centered; anchors.centerIn: parent; anchors.verticalCenterOffset: -80; caretEdge: OnboardingBalloon.None; footRoom: goOnCentered.visible ? goOnCentered.height : 0 }
        WalkthroughBalloon { id: bottom; anchors.centerIn: parent; caretEdge: OnboardingBalloon.Bottom }

        // At the balloon's lower right, which grows to hold it: it lies on nothing but the balloon. Below the text of a
        // balloon that hangs or sits at its point; beside the text of one that stands left of its point, which lies in
        // the row of the meters and would cover the arrows below it if it grew downwards.
        PrimaryButton {
            id: goOn
            objectName: "walkthrough_continue"
            readonly property bool isBeside: balloon.caretEdge === OnboardingBalloon.Right
            visible: false
            x: balloon.tip.x + balloon.bubbleRect.x + balloon.bubbleRect.width - width - Look.gap
            y: balloon.tip.y + balloon.bubbleRect.y + balloon.bubbleRect.height - height - Look.gap
            text: "#button.continue"
        }
        // In the foot of the centred balloon, as the other balloon's button is, so that it never floats over the screen.
        PrimaryButton {
            id: goOnCentered
            objectName: "walkthrough_continue"
            visible: false
            x: centered.tip.x + centered.bubbleRect.x + centered.bubbleRect.width - width - Look.gap
            y: centered.tip.y + centered.bubbleRect.y + centered.bubbleRect.height - height - Look.gap
            text: "#button.continue"
        }
    }
}
