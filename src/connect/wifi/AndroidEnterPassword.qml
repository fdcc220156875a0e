import Tumbo.Connect
import Tumbo.Ui

AndroidEnterPassword {
    anchors.fill: parent
    instructionsLabel: card.textLabel
    passwordField: password
    errorLabel: rule
    wrongPasswordLabel: wrong
    continueButton: goOn
    wrongTumboButton: other

    StageBackdrop {}
    DialogCard {
        id: card
        width: 1640
        title: "#wifi.password.title"
        text: "#wifi.password.text"
        picture: "robot-password"

        RowLayout {
            id: wrong
            spacing: Look.smallGap
            Layout.fillHeight: false

            IconBadge { size: 64; color: Look.coral; name: "exclamation-lg" }
            BodyLabel { text: "#wifi.password.wrong"; bold: true; fontSize: Look.captionSize }
        }
        TextBox { id: password; placeholder: "#wifi.password.placeholder"; characterLimit: 24 }
        // It keeps its room while it is hidden, so that the field does not move under the typing.
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            CaptionLabel { id: rule; anchors.fill: parent; text: "#wifi.password.rule"; maxLines: 1 }
        }
        SecondaryButton { id: other; text: "#wifi.password.wrongTumbo" }
        PrimaryButton { id: goOn; text: "#button.continue" }
    }
}
