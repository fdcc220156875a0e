import Tumbo.Connect
import Tumbo.Ui

AndroidGetPermissions {
    id: stage

    anchors.fill: parent
    instructions: card.textLabel
    executeButton: okay
    cancelButton: cancel

    StageBackdrop {}
    DialogCard {
        id: card
        title: "#wifi.permissions.title"
        pictureImage.sprite: Qt.resolvedUrl(stage.asksForLocation ? "art/phone-location.svg" : "art/phone-wifi-switch.svg")

        BusySpinner { visible: !okay.interactable; size: 88 }
        SecondaryButton { id: cancel; text: "#button.cancel" }
        PrimaryButton { id: okay; text: "#button.okay" }
    }
}
