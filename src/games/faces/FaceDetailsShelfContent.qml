import Tumbo.Ui
import Tumbo.Games

// Under one face: the button that has the robot forget it.
FaceDetailsShelfContent {
    eraseFaceButton: erase
    anchors.fill: parent

    RowLayout {
        anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin }
        spacing: Look.gap

        BodyLabel { text: "#faceEnrollment.label.eraseHint"; maxLines: 2; Layout.fillWidth: true }
        DangerButton { id: erase; text: "#faceEnrollment.button.eraseFace"; icon: "trash3-fill" }
    }
}
