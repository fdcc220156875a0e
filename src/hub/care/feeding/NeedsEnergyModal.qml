import Tumbo.Ui
import Tumbo.Hub

NeedsEnergyModal {
    id: modal

    component Page: Item {
        property bool isShown

        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 490
        opacity: isShown ? 1 : 0
        visible: opacity > 0

        Behavior on opacity { NumberAnimation { duration: Look.springy } }
    }

    lumEventDialogName: "needs_energy_modal"
    moveTweenSettings: frame.moves
    fadeTweenSettings: frame.fades
    optionalCloseDialogTumboButton: frame.closeButton
    metersAnchor: frame.metersAnchor
    metersWidgetPrefab: "../NeedsMetersWidget.qml"
    instructionNumberTexts: steps.numberLabels
    doneTumboButton: done
    cubeHelpButton: help
    cubeHelpGroup: noCube
    shakeProgressBarBG: bar
    shakeProgressBarFill: charge
    tumboHungryElements: RepeatableMoveTweenSettings {
        RepeatableMoveTweenTarget { target: hungry; originOffset: Qt.point(-60, 0) }
    }
    tumboFullElements: RepeatableMoveTweenSettings {
        RepeatableMoveTweenTarget { target: full; originOffset: Qt.point(60, 0) }
    }

    CareFrame {
        id: frame
        title: "#care.feed.title"

        Page {
            id: hungry
            isShown: !modal.showsFull

            FeedingSteps { id: steps; anchors.fill: parent; charge: charge.fillAmount; hasCube: bar.visible }
        }
        Page {
            id: full
            isShown: modal.showsFull

            CareMessage {
                picture: "robot/love"
                haloColor: Look.sun
                title: "#care.feed.full.title"
                text: "#care.feed.full.text"

                PrimaryButton { id: done; text: "#button.done" }
            }
        }
        Item {
            // The cube's charge, or the help without a cube: both belong to the hungry page and go with it.
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: Look.touch + Look.lip
            opacity: hungry.opacity
            visible: opacity > 0

            Panel {
                id: bar
                anchors { fill: parent; margins: 20; leftMargin: 40; rightMargin: 0 }
                radius: Look.round
                color: Look.ink

                Panel {
                    id: charge
                    anchors { fill: parent; margins: 12; leftMargin: 40; rightMargin: 45 }
                    radius: 0
                    color: Look.sun
                    fillAmount: 0

                    Panel { x: charge.fillAmount * charge.width - width / 2; width: height; height: parent.height; color: Look.sun }
                }
                IconBadge { x: -40; anchors.verticalCenter: parent.verticalCenter; size: 116; name: "lightning-charge-fill"; color: Look.sun }
                Sparkles { anchors.fill: parent; looping: charge.fillAmount > 0.99 }
            }
            RowLayout {
                id: noCube
                anchors.fill: parent
                spacing: Look.gap
                visible: false

                IconBadge { name: "question-lg"; color: Look.coral }
                HeadingLabel { text: "#care.feed.noCube" }
                PrimaryButton { id: help; text: "#care.feed.cubeHelp"; alwaysShowGlintWhenEnabled: true }
            }
        }
    }
}
