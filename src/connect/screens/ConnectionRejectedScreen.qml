import Tumbo.Connect
import Tumbo.Ui

ConnectionRejectedScreen {
    anchors.fill: parent
    cancelButton: cancel
    retryButton: retry

    DialogCard {
        anchors.verticalCenterOffset: -100
        pictureImage.sprite: "art/two-phones.svg"
        haloColor: Look.lilac
        title: "#connect.rejected.title"
        text: "#connect.rejected.text"

        SecondaryButton { id: cancel; text: "#button.cancel" }
        PrimaryButton { id: retry; text: "#button.retry" }
    }
}
