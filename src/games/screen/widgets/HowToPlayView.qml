import Tumbo.Ui
import Tumbo.Games

// How a game is played, in a pop-up that slides in from the left.
HowToPlayView {
    lumEventDialogName: "how_to_play_view"
    dimBackground: true
    alphaController: card
    optionalCloseDialogTumboButton: close
    contentsContainer: contents
    contentsTextLabel: card.textLabel

    DialogCard {
        id: card
        anchors.centerIn: parent
        width: 1300
        title: "#minigame.howToPlay.title"

        Item { id: contents; Layout.fillWidth: true; Layout.preferredHeight: 360 }
        CloseButton { id: close }
    }
}
