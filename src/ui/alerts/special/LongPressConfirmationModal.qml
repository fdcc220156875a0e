import Tumbo.Ui

LongPressConfirmationModal {
    lumEventDialogName: "long_press_confirmation_modal"
    dimBackground: true
    titleTextLabel: card.titleLabel
    warningTextLabel: card.textLabel
    instructionTextContainer: instruction
    instructionTextLabel: instructionText
    inProgressTextContainer: progress
    inProgressTextLabel: progressText
    cancelButton: cancel
    confirmHoldButton: confirm

    DialogCard {
        id: card
        implicitWidth: 1640
        picture: "robot/surprised"
        haloColor: Look.coral

        // Always as high as a line, so that the buttons stay under the finger.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: Look.touch

            RowLayout {
                id: instruction
                anchors.fill: parent
                spacing: Look.smallGap
                Icon { name: "info-circle-fill"; size: 56; color: Look.dusk }
                BodyLabel { id: instructionText; bold: true }
            }
            RowLayout {
                id: progress
                anchors.fill: parent
                spacing: Look.smallGap
                BusySpinner { size: 56 }
                BodyLabel { id: progressText; bold: true }
            }
        }
        SecondaryButton { id: cancel }
        HoldButton { id: confirm }
    }
}
