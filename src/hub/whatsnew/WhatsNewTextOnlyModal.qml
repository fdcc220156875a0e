import Tumbo.Ui
import Tumbo.Hub

// News in words alone.
WhatsNewTextOnlyModal {
    lumEventDialogName: "whats_new_text_only_modal"
    dimBackground: true
    titleLabel: card.title
    descriptionLabel: card.description
    okayButton: okay
    optionalCloseDialogTumboButton: card.closeButton

    WhatsNewCard {
        id: card
        hasPicture: false
        hasBand: false
        buttons: PrimaryButton { id: okay; text: "#whatsNew.button.gotIt" }
    }
}
