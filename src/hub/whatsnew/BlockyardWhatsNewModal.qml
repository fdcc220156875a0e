import Tumbo.Ui
import Tumbo.Hub

// A new block project, which its button may open.
BlockyardWhatsNewModal {
    lumEventDialogName: "whats_new_blockyard_modal"
    dimBackground: true
    titleLabel: card.title
    descriptionLabel: card.description
    iconImage: card.picture
    leftGradientCapImage: card.leftCap
    rightGradientCapImage: card.rightCap
    gradientImage: card.gradient
    okayButton: later
    blockyardButton: open
    optionalCloseDialogTumboButton: card.closeButton

    WhatsNewCard {
        id: card
        bandTitle.text: "#whatsNew.blockyard.band"
        buttons: [
            SecondaryButton { id: later; text: "#whatsNew.button.later" },
            PrimaryButton { id: open; text: "#whatsNew.button.openInBlockyard"; icon: "puzzle-fill" }
        ]
    }
}
