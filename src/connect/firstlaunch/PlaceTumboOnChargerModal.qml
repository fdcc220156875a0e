import Tumbo.Connect
import Tumbo.Ui

PlaceTumboOnChargerModal {
    lumEventDialogName: "place_tumbo_on_charger_modal"
    dimBackground: true
    preventForceClose: true
    continueButton: goOn
    keepTumboOnChargerConnectModalPrefab: "KeepTumboOnChargerModal.qml"

    DialogCard {
        title: "#firstLaunch.charger.title"
        text: "#firstLaunch.charger.text"
        pictureImage.sprite: "art/onto-charger.svg"
        haloColor: Look.sun

        PrimaryButton { id: goOn; text: "#button.continue" }
    }
}
