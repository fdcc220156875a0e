import Tumbo.Ui

PlainAlert {
    lumEventDialogName: "bad_light_alert"
    card.title: "#badLight.title"
    card.text: "#badLight.description"
    card.pictureImage.sprite: "../art/bad-light.svg"
    card.haloColor: Look.lilac
}
