import Tumbo.Ui

ScrollingTextModal {
    lumEventDialogName: "scrolling_text_modal"
    dimBackground: true
    titleTextLabel: card.titleLabel
    optionalCloseDialogTumboButton: card.closeButton
    scrollRectCanvasGroup: longText
    descriptionTextLabel: longText

    WideCard {
        id: card
        LongText { id: longText }
    }
}
