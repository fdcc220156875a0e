import Tumbo.Ui

NightBackdrop {
    DialogCard {
        picture: "robot-on-charger"
        title: "Time for a nap?"
        text: "Tumbo is on the charger.\nWake Tumbo whenever you like."

        CloseButton {}
        SecondaryButton { text: "#button.maybeLater" }
        PrimaryButton { text: "#button.retry" }
    }
}
