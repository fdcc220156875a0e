import Tumbo.Ui
import Tumbo.Hub

// Asks for an e-mail address for the news letters, and says so when what was typed is not one.
EmailCollectionWhatsNewModal {
    id: modal
    lumEventDialogName: "whats_new_email_modal"
    dimBackground: true
    titleLabel: card.title
    descriptionLabel: card.description
    iconImage: card.picture
    leftGradientCapImage: card.leftCap
    rightGradientCapImage: card.rightCap
    gradientImage: card.gradient
    modalTitleText: card.bandTitle
    coloredButton: colored
    inputField: field
    optionalCloseDialogTumboButton: card.closeButton

    WhatsNewCard {
        id: card
        buttons: PrimaryButton { id: main }

        TextBox { id: field; objectName: "email_field"; placeholder: "#whatsNew.email.placeholder" }
        // The field starts with an example, which the first touch selects so that typing replaces it.
        Connections {
            target: field.input
            function onActiveFocusChanged() {
                if (field.input.activeFocus)
                    field.input.selectAll()
            }
        }
        BodyLabel {
            visible: modal.isAddressRefused
            text: "#whatsNew.email.invalid"
            color: Qt.darker(Look.coral, 1.6)
            fontSize: Look.captionSize
            maxLines: 2
        }
        CaptionLabel { text: "#whatsNew.email.parents"; color: Look.softInk; maxLines: 2; Layout.fillWidth: true }
    }
    WhatsNewModalColoredButton { id: colored; button: main; buttonBackground: main.plate }
}
