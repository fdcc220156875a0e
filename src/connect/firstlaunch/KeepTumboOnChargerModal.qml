import Tumbo.Connect
import Tumbo.Ui

SimpleConnectModal {
    lumEventDialogName: "keep_tumbo_on_charger_modal"
    dimBackground: true
    connectButton: connect

    DialogCard {
        title: "#firstLaunch.keepOnCharger.title"
        text: "#firstLaunch.keepOnCharger.text"
        picture: "robot-on-charger"
        haloColor: Look.mint

        PrimaryButton { id: connect; text: "#start.connect"; iconSprite: "art:props/wifi" }
    }
}
