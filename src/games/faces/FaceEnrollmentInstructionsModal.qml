import Tumbo.Ui
import Tumbo.Games

// While the robot looks for the person's face: whose face, and what to do. Closing it stops the scan.
FaceEnrollmentInstructionsModal {
    lumEventDialogName: "face_enrollment_instructions_modal"
    dimBackground: true
    nameForFaceLabel: name
    optionalCloseDialogTumboButton: close

    DialogCard {
        picture: ""
        figure: TumboImage { sprite: "art/scan.svg"; Layout.fillWidth: true; Layout.fillHeight: true }
        haloColor: Look.mint
        title: "#faceEnrollment.instructions.title"

        CloseButton { id: close }
        // "Mia:" and then what Mia is to do.
        RowLayout {
            spacing: Look.smallGap
            Layout.fillWidth: true
            HeadingLabel { id: name; maxLines: 1; Layout.alignment: Qt.AlignTop }
            BodyLabel { text: "#faceEnrollment.instructions.description"; color: Look.softInk; maxLines: 3; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop }
        }
        RowLayout {
            spacing: Look.smallGap
            BusySpinner {}
            BodyLabel { text: "#faceEnrollment.instructions.looking"; maxLines: 1 }
        }
    }
}
