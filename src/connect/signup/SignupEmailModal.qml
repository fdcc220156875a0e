import Tumbo.Connect
import Tumbo.Ui

SignupEmailModal {
    lumEventDialogName: "signup_email_modal"
    dimBackground: true
    preventForceClose: true
    continueButton: goOn
    choiceButton: choice
    enterEmailIndicator: ticked
    notEnterEmailIndicator: unticked
    emailCollector: address

    DialogCard {
        title: "#firstLaunch.email.title"
        text: "#firstLaunch.email.text"
        pictureImage.sprite: "robot-mail.svg"

        TextBox { id: address; placeholder: "#firstLaunch.email.placeholder"; characterLimit: 254 }
        RowButton {
            id: choice
            text: "#firstLaunch.email.choice"
            color: Look.mist
            showsArrow: false

            IconBadge { id: ticked; size: 76; color: Look.mint; sprite: "art:controls/check" }
            IconBadge { id: unticked; size: 76; color: Look.white }
        }
        PrimaryButton { id: goOn; text: "#button.continue" }
    }
}
