import Tumbo.Ui

NightBackdrop {
    DialogCard {
        figure: Robot { mood: "curious"; Layout.fillWidth: true; Layout.fillHeight: true }
        title: "A title that is a good deal longer than any title should be"
        text: "Far too much text shrinks until all of it fits on the card. ".repeat(9)

        TextBox { text: "Mia" }
        PrimaryButton { text: "#button.okay" }
    }
}
