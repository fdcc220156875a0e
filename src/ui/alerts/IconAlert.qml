import Tumbo.Ui

PlainAlert {
    lumEventDialogName: "icon_alert"
    icon: card.pictureImage
    card.picture: ""
    card.haloColor: Look.lilac
}
