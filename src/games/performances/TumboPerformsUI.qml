import Tumbo.Ui
import Tumbo.Games
import QtQuick.Layouts

// The performance screen: the toolbox of talents on the left; the field for a sentence and the preview with its
// spotlight on the right; the show's six places, play and edit along the bottom.
TumboPerformsUI {
    id: screen

    sayTextInputField: field
    sayTextRandomButton: dice
    sayTextDoneButton: done
    talentPreviewTray: tray
    talentPreviewButton: trayButton
    talentPreviewDisabledText: nothingChosen
    talentPreviewInProgressText: inProgress
    talentPreviewIconTray: iconTray
    talentPreviewBackground: iconBackground
    talentPreviewIcon: previewIcon
    talentPreviewSayTextTray: sayTray
    talentPreviewSayText: sayText
    talentPreviewSpotlight: spotlight
    runningDimmer: runningVeil
    editDimmer: editVeil
    dimmerButton: editVeilButton
    framingAsset: frame
    playButton: play
    editButton: edit
    playHintButton: playLater
    toolboxTray: toolbox
    toolboxScrollRect: toolboxScroll
    toolboxLayout: toolboxScroll.content
    talentButtonPrefab: "TumboPerformsTalentButton.qml"
    playlistItemPrefab: "TumboPerformsPlaylistItem.qml"
    addButtonPrefab: "TumboPerformsAddButton.qml"
    onboardingAsset: "TumboPerformsWalkthroughKit.qml"
    toolboxDataFile: "TumboPerformsToolboxData.json"
    playlistParentAnchor: show
    playListAnchors: [place0, place1, place2, place3, place4, place5]
    anchors.fill: parent

    Card {
        id: frame
        anchors { fill: parent; topMargin: 170; bottomMargin: Look.smallGap; leftMargin: Look.margin; rightMargin: Look.margin }
    }

    // The toolbox
    Panel {
        id: toolbox
        anchors { left: frame.left; top: frame.top; bottom: showRow.top; margins: Look.gap }
        width: frame.width * 0.5
        color: Look.mist

        ScrollArea {
            id: toolboxScroll
            anchors { fill: parent; margins: Look.smallGap }
            lanes: Math.max(3, Math.floor(width / 215))
            spacing: Look.smallGap
            padding: Look.smallGap
        }
    }

    // The sentence
    RowLayout {
        id: sentenceRow
        anchors { left: toolbox.right; right: frame.right; top: frame.top; margins: Look.gap }
        spacing: Look.smallGap
        z: 1 // the field's hint lies over the preview for a moment

        TextBox {
            id: field
            Layout.fillWidth: true
            characterLimit: 60
            placeholder: "#tumboPerforms.placeholder"
            refusalHint: "#tumboPerforms.refusedKey"
        }
        // The sentence goes to Tumbo from here, or from the keyboard's own key.
        IconButton {
            id: done
            icon: "check-lg"
            color: Look.mint
            Layout.preferredWidth: Look.touch + Look.lip
            Layout.preferredHeight: Look.touch + Look.lip
        }
        IconButton {
            id: dice
            icon: "dice-5-fill"
            color: Look.sun
            Layout.preferredWidth: Look.touch + Look.lip
            Layout.preferredHeight: Look.touch + Look.lip
        }
    }

    // Taps go nowhere but to the show while it plays.
    Panel {
        id: runningVeil
        anchors.fill: frame
        radius: Look.radius
        color: Look.ink
        opacity: 0.55
        visible: false

        PointerArea { anchors.fill: parent }
    }
    // The preview, under its spotlight
    Item {
        id: stage
        anchors { left: toolbox.right; right: frame.right; top: sentenceRow.bottom; bottom: showRow.top; margins: Look.gap }

        TumboImage {
            id: spotlight
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; bottom: parent.bottom }
            width: Math.min(parent.width, 560)
            sprite: "art/spotlight.svg"
            visible: false
        }
        HeadingLabel {
            id: nothingChosen
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            text: "#tumboPerforms.nothingChosen"
            centered: true
            maxLines: 3
            color: Look.softInk
        }
        Item {
            id: tray
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            width: Math.min(parent.width, 620)
            height: parent.height - inProgress.height - Look.smallGap
            visible: false

            Item {
                id: iconTray
                anchors.centerIn: parent
                width: 300
                height: 300

                Panel { id: iconBackground; anchors.fill: parent; radius: Look.radius; color: Look.sun }
                TumboImage { id: previewIcon; anchors { fill: parent; margins: 36 } }
            }
            Item {
                id: sayTray
                anchors { fill: parent; topMargin: Look.smallGap; bottomMargin: Look.smallGap }

                Panel {
                    anchors.fill: parent
                    radius: Look.radius
                    color: Look.lilac
                }
                BodyLabel {
                    id: sayText
                    anchors { fill: parent; margins: Look.gap }
                    centered: true
                    maxLines: 4
                    Surface.dark: false
                }
            }
            TumboButton {
                id: trayButton
                anchors.fill: parent
            }
        }
        BodyLabel {
            id: inProgress
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            Surface.dark: false // it stands on the light card
            centered: true
            maxLines: 1
            bold: true
        }
        // The show's own end, in place of what was playing: a bow of words, and how to play it again.
        BodyLabel {
            objectName: "show_ended"
            Surface.dark: false
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            text: "#tumboPerforms.showEnded"
            visible: screen.showEnded
            centered: true
            maxLines: 1
            bold: true
        }
    }

    Panel {
        id: editVeil
        anchors.fill: frame
        radius: Look.radius
        color: Look.ink
        opacity: 0.55
        visible: false

        TumboButton { id: editVeilButton; anchors.fill: parent }
    }

    // The show
    Item {
        id: showRow
        anchors { left: frame.left; right: frame.right; bottom: frame.bottom; margins: Look.gap }
        height: 230

        Panel {
            anchors { left: parent.left; right: buttons.left; top: parent.top; bottom: parent.bottom; rightMargin: Look.gap }
            radius: Look.radius
            color: Look.mist

            RowLayout {
                id: places
                anchors { fill: parent; leftMargin: Look.gap; rightMargin: Look.gap }
                spacing: Look.smallGap

                component Place: Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Panel {
                        anchors.centerIn: parent
                        width: 150
                        height: 150
                        radius: Look.smallRadius
                        color: Look.stone
                        opacity: 0.5
                    }
                }
                Place { id: place0 }
                Place { id: place1 }
                Place { id: place2 }
                Place { id: place3 }
                Place { id: place4 }
                Place { id: place5 }
            }
        }
        Item { id: show; anchors.fill: parent }
        RowLayout {
            id: buttons
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Look.smallGap

            PrimaryButton {
                id: play
                color: Look.mint
                Layout.preferredWidth: 200
                Layout.preferredHeight: Look.touch + 40

                TumboPerformsPlayButtonIcon {
                    anchors.fill: parent
                    playImage: playIcon
                    stopImage: stopIcon

                    Icon { id: playIcon; anchors { centerIn: parent; verticalCenterOffset: -Look.lip / 2 } name: "play-fill"; size: 96 }
                    Icon { id: stopIcon; anchors { centerIn: parent; verticalCenterOffset: -Look.lip / 2 } name: "stop-fill"; size: 96; visible: false }
                }
                // Answers a tap while the walkthrough keeps the show for later.
                TumboButton {
                    id: playLater
                    anchors.fill: parent
                    visible: screen.stateOnboarding !== TumboPerformsUI.None && !play.interactable
                }
            }
            IconButton {
                id: edit
                icon: screen.stateEdit === TumboPerformsUI.Editing ? "check-lg" : "pencil-fill"
                color: Look.lilac
                Layout.preferredWidth: Look.touch + 40
                Layout.preferredHeight: Look.touch + 40
            }
        }
    }
}
