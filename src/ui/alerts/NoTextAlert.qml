import Tumbo.Ui

PlainAlert {
    lumEventDialogName: "no_text_alert"
    card.pictureSize: 360
    card.titleLabel.maxLines: 3
}
