import Tumbo.Ui
import Tumbo.Hub

// The crate drops in, bursts open when tapped, and then shows one reward after another on its panel.
NeedsRewardModal_2018 {
    id: modal

    property real drop: 0 // 0 above the screen, 1 in place
    property real wobble: 0
    property real burst: 0
    property real panel: 0 // 0 folded away, 1 open

    lumEventDialogName: "needs_reward_modal"
    dimBackground: true
    continueButton: button
    rewardBoxAnimator: animator
    backgroundFramingContainer: framing
    sparkRewardContainer: sparkPanel
    sparkRewardAmountText: amount
    unlockRewardContainer: unlockPanel
    unlockRewardIcon: unlockIcon
    rewardText: rewardLine

    Animator {
        id: animator

        AnimatorState {
            name: "Intro"
            animation: NumberAnimation { target: modal; property: "drop"; from: 0; to: 1; duration: 700; easing.type: Easing.OutBounce }
            AnimationEventStateMachineBehavior {}
            AnimatorTransition { to: "Waiting" }
        }
        AnimatorState {
            name: "Waiting"
            animation: SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { target: modal; property: "wobble"; from: 0; to: 1; duration: Look.springy; easing.type: Easing.InOutSine }
                NumberAnimation { target: modal; property: "wobble"; from: 1; to: -1; duration: 2 * Look.springy; easing.type: Easing.InOutSine }
                NumberAnimation { target: modal; property: "wobble"; from: -1; to: 0; duration: Look.springy; easing.type: Easing.InOutSine }
                PauseAnimation { duration: 900 }
            }
            AnimatorTransition { to: "Burst"; when: ({open_box_clicked: true}) }
        }
        AnimatorState {
            name: "Burst"
            animation: NumberAnimation { target: modal; property: "burst"; from: 0; to: 1; duration: 800; easing.type: Easing.OutCubic }
            AnimationEventStateMachineBehavior {}
            AnimatorTransition { to: "RewardOpen"; when: ({StartOpen: true}) }
        }
        AnimatorState {
            name: "RewardOpen"
            // The open panel holds still for a moment before its button comes, so that a child who taps and taps
            // still reads what the crate gave.
            animation: SequentialAnimation {
                NumberAnimation { target: modal; property: "panel"; from: 0; to: 1; duration: 2 * Look.springy; easing.type: Easing.OutBack }
                PauseAnimation { duration: 1000 }
            }
            AnimationEventStateMachineBehavior {}
            AnimatorTransition { to: "RewardClose"; when: ({StartClose: true}) }
        }
        AnimatorState {
            name: "RewardClose"
            animation: NumberAnimation { target: modal; property: "panel"; from: 1; to: 0; duration: Look.springy; easing.type: Easing.InCubic }
            AnimationEventStateMachineBehavior {}
            AnimatorTransition { to: "RewardOpen"; when: ({StartOpen: true}); atEnd: true }
        }
    }

    Item {
        id: stage
        anchors.centerIn: parent
        width: 1400
        height: 1000

        Item {
            id: framing
            anchors.fill: parent
            visible: false

            Repeater {
                model: 12
                Icon {
                    readonly property real angle: index * 2 * Math.PI / 12

                    x: stage.width / 2 + Math.sin(angle) * 520 * modal.burst - size / 2
                    y: stage.height / 2 - 60 - Math.cos(angle) * 380 * modal.burst - size / 2
                    size: index % 2 ? 48 : 72
                    opacity: 0.4 + 0.6 * modal.panel
                    sprite: "art:props/star"
                    color: index % 3 ? Look.sun : Look.mint
                }
            }
        }
        TumboImage {
            objectName: "reward_crate"
            anchors.horizontalCenter: parent.horizontalCenter
            y: (parent.height - height) / 2 - 80 - (1 - modal.drop) * 1200 + modal.burst * 260
            width: 440
            height: 440
            rotation: 5 * modal.wobble
            sprite: Qt.resolvedUrl(modal.burst > 0.15 ? "art/crate-open.svg" : "art/crate.svg")
            scale: 1 - 0.45 * modal.burst
            opacity: 1 - 0.5 * modal.panel
        }
        Panel {
            anchors.fill: card
            anchors.margins: -8
            radius: Look.radius + 8
            color: Look.lilac
            scale: card.scale
            visible: card.visible
        }
        Panel {
            id: card
            anchors.horizontalCenter: parent.horizontalCenter
            y: 120
            width: 1040
            height: 560
            radius: Look.radius
            color: Look.night
            scale: modal.panel
            visible: modal.panel > 0.01
            Surface.dark: true

            ColumnLayout {
                anchors { fill: parent; margins: Look.margin }
                spacing: Look.gap

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 260

                    Row {
                        id: sparkPanel
                        objectName: "reward_sparks_panel"
                        anchors.centerIn: parent
                        spacing: Look.gap
                        visible: false

                        TumboImage { width: 200; height: 200; sprite: "art:spark" }
                        HeadingLabel { id: amount; anchors.verticalCenter: parent.verticalCenter; fontSize: Look.hugeSize * 1.6 }
                    }
                    Item {
                        id: unlockPanel
                        objectName: "reward_unlock_panel"
                        anchors.fill: parent
                        visible: false

                        TumboImage { id: unlockIcon; anchors.centerIn: parent; width: 230; height: 230; preserveAspect: true }
                    }
                }
                BodyLabel {
                    id: rewardLine
                    objectName: "reward_text"
                    centered: true
                    fontSize: Look.headingSize
                }
            }
        }
        PrimaryButton {
            id: button
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            color: Look.sun
        }
    }
}
