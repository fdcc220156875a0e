import Tumbo.Ui
import Tumbo.Games

// Under the several-faces slide: only the named person should stay, then try again.
FaceMultipleFacesErrorShelfContent {
    retryButton: retry
    nameLabel: name
    anchors.fill: parent

    RowLayout {
        anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin }
        spacing: Look.gap

        BodyLabel { id: name; text: "#faceEnrollment.multipleFaces.onlyOnePerson"; maxLines: 3; Layout.fillWidth: true }
        PrimaryButton { id: retry; text: "#button.retry"; icon: "arrow-clockwise" }
    }
}
