import Tumbo.Ui
import Tumbo.Hub

// A short video, then a word on what to do next.
VideoWhatsNewModal {
    id: modal
    lumEventDialogName: "whats_new_video_modal"
    dimBackground: true
    titleLabel: card.title
    descriptionLabel: card.description
    iconImage: card.picture
    leftGradientCapImage: card.leftCap
    rightGradientCapImage: card.rightCap
    gradientImage: card.gradient
    coloredButton: colored
    showTumboVideoPrefab: "WhatsNewVideo.qml"
    videoSubtitles: [["whatsNew.video.subtitle1", 1.5], ["whatsNew.video.subtitle2", 3]]
    optionalCloseDialogTumboButton: card.closeButton

    WhatsNewCard {
        id: card
        bandTitle.text: "#whatsNew.video.band"
        buttons: PrimaryButton { id: main; icon: modal.videoShown ? "check-lg" : "play-fill" }
    }
    WhatsNewModalColoredButton { id: colored; button: main; buttonBackground: main.plate }
}
