import Tumbo.Connect
import Tumbo.Ui

WifiInstructionsModal {
    component Step: ColumnLayout {
        property alias number: digit.text
        property alias picture: picture.name
        property alias text: label.text

        spacing: Look.smallGap
        Layout.preferredWidth: 1

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: 380

            Picture { id: picture; anchors { fill: parent; margins: Look.smallGap } }
            IconBadge {
                x: Look.smallGap
                y: Look.smallGap
                size: 76
                color: Look.sun
                BodyLabel { id: digit; anchors.fill: parent; centered: true; bold: true }
            }
        }
        CaptionLabel { id: label; centered: true; color: Look.ink; verticalAlignment: Text.AlignTop; Layout.maximumHeight: Infinity }
    }

    lumEventDialogName: "wifi_instructions_modal"
    dimBackground: true
    optionalCloseDialogTumboButton: card.closeButton
    helpButton: help
    wifiGetHelpModalPrefab: "WifiGetHelpModal.qml"

    WideCard {
        id: card
        height: 980
        title: "#wifi.instructions.title"

        RowLayout {
            spacing: Look.margin

            Step { number: "1"; picture: "robot-password"; text: "#wifi.instructions.look" }
            Step { number: "2"; picture: "phone-wifi"; text: "#wifi.instructions.join" }
            Step { number: "3"; picture: "robot-and-phone"; text: "#wifi.instructions.comeBack" }
        }
        SecondaryButton { id: help; text: "#wifi.instructions.help"; icon: "question-lg"; Layout.alignment: Qt.AlignHCenter }
    }
}
