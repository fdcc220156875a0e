import Tumbo.Ui
import Tumbo.Games

// Under the list: what it is for, and the buttons to add a person and to finish.
FaceSlidesShelfContent {
    shelfText: text
    addNewPersonButton: add
    doneButton: done
    anchors.fill: parent

    RowLayout {
        anchors { fill: parent; leftMargin: Look.margin; rightMargin: Look.margin }
        spacing: Look.gap

        BodyLabel { id: text; maxLines: 3; Layout.fillWidth: true }
        SecondaryButton { id: add; text: "#faceEnrollment.button.addNewPerson"; icon: "person-plus-fill" }
        PrimaryButton { id: done; text: "#button.done"; icon: "check-lg"; visible: false }
    }
}
