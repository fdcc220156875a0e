import Tumbo.Ui
import Tumbo.Games

// One person whom the robot knows: the face, the name, when the robot learnt it, and the button to scan it again.
FaceEnrollmentDetailsSlide {
    reEnrollFaceButton: scanAgain
    nameForFace: name
    lastEnrolledText: when
    anchors.fill: parent

    Card {
        anchors.fill: parent
        Surface.dark: false

        RowLayout {
            anchors { fill: parent; margins: Look.gap; leftMargin: Look.margin; rightMargin: Look.margin }
            spacing: Look.margin

            TumboImage { sprite: "art/person.svg"; Layout.preferredWidth: 320; Layout.preferredHeight: 320 }
            ColumnLayout {
                spacing: Look.smallGap
                Layout.fillWidth: true

                TitleLabel { id: name; maxLines: 1; Layout.fillWidth: true }
                RowLayout {
                    spacing: Look.smallGap
                    Icon { name: "calendar-heart"; size: 48; color: Look.softInk }
                    BodyLabel { id: when; color: Look.softInk; maxLines: 1 }
                }
                PrimaryButton { id: scanAgain; icon: "person-bounding-box"; Layout.topMargin: Look.smallGap; Layout.fillWidth: false }
            }
        }
    }
}
