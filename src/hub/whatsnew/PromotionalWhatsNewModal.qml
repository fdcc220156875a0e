import Tumbo.Ui
import Tumbo.Hub

// Something to try, with one button that leads there.
PromotionalWhatsNewModal {
    lumEventDialogName: "whats_new_promotional_modal"
    dimBackground: true
    titleLabel: card.title
    descriptionLabel: card.description
    iconImage: card.picture
    leftGradientCapImage: card.leftCap
    rightGradientCapImage: card.rightCap
    gradientImage: card.gradient
    modalTitleText: card.bandTitle
    coloredButton: colored
    optionalCloseDialogTumboButton: card.closeButton

    WhatsNewCard {
        id: card
        buttons: PrimaryButton { id: main }
    }
    WhatsNewModalColoredButton { id: colored; button: main; buttonBackground: main.plate }
}
