import Tumbo.App
import Tumbo.Ui

OBBWifiMessage {
    anchors.fill: parent
    descriptionLabel: description
    buttonLabel: settings.caption
    button: settings

    NightBackdrop {}
    DialogCard {
        picture: "phone-wifi"

        LegacyLabel { id: description }
        // There is no engine yet to play a click.
        LegacyButton { id: settings; icon: "wifi"; soundEvent: "" }
    }
}
