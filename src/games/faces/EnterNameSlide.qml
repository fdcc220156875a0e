import Tumbo.Ui
import Tumbo.Games

// The robot waits to hear whom it is about to meet; the child types the name.
EnterNameSlide {
    submitName: done
    nameInputField: field
    anchors.fill: parent

    Card {
        anchors.fill: parent
        Surface.dark: false

        RowLayout {
            anchors { fill: parent; margins: Look.gap; leftMargin: Look.margin; rightMargin: Look.margin }
            spacing: Look.margin

            Robot { mood: "curious"; alive: true; Layout.preferredWidth: 300; Layout.preferredHeight: 360 }
            ColumnLayout {
                spacing: Look.smallGap
                Layout.fillWidth: true

                BodyLabel { text: "#faceEnrollment.enterName.firstMeeting"; visible: firstMeeting; bold: true; color: Look.plum; maxLines: 2; Layout.fillWidth: true }
                HeadingLabel { text: "#faceEnrollment.enterName.title"; maxLines: 2; Layout.fillWidth: true }
                BodyLabel { text: "#faceEnrollment.enterName.description"; color: Look.softInk; maxLines: 2; Layout.fillWidth: true }
                RowLayout {
                    spacing: Look.gap
                    Layout.topMargin: Look.smallGap

                    TextBox {
                        id: field
                        characterLimit: 30
                        placeholder: "#faceEnrollment.enterName.placeholder"
                        refusalHint: "#faceEnrollment.enterName.refusedKey"
                        Layout.fillWidth: true

                        TumboNameFilter { nameInputField: field }
                    }
                    PrimaryButton { id: done; text: "#button.done"; icon: "check-lg" }
                }
            }
        }
    }
}
