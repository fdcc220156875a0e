import Tumbo.Ui
import Tumbo.Games

// While the robot looks for the person's face: whose face, and what to do. It can be closed, or the scan stopped.
FaceEnrollmentInstructionsModal {
    lumEventDialogName: "face_enrollment_instructions_modal"
    dimBackground: true
    nameForFaceLabel: name
    optionalCloseDialogTumboButton: close
    quitMinigameButton: stop

    DialogCard {
        picture: ""
        figure: TumboImage { sprite: "art/scan.svg"; Layout.fillWidth: true; Layout.fillHeight: true }
        haloColor: Look.mint
        title: "#faceEnrollment.instructions.title"

        CloseButton { id: close }
        HeadingLabel { id: name; maxLines: 1 }
        BodyLabel { text: "#faceEnrollment.instructions.description"; color: Look.softInk; maxLines: 3 }
        RowLayout {
            spacing: Look.smallGap
            BusySpinner {}
            BodyLabel { text: "#faceEnrollment.instructions.looking"; maxLines: 1 }
        }
        QuitMinigameButton {
            id: stop
            quitButtonInstance: stopButton
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: stopButton.implicitWidth
            Layout.preferredHeight: stopButton.implicitHeight

            SecondaryButton { id: stopButton; text: "#faceEnrollment.button.stopScanning"; icon: "stop-fill" }
        }
    }
}
