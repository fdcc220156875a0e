import Tumbo.Connect
import Tumbo.Ui

AndroidSelectNetwork {
    anchors.fill: parent
    continueButton: goOn
    cancelButton: close
    networkCellPrefab: "AndroidNetworkCell.qml"
    scrollView: list

    StageBackdrop {}
    DialogCard {
        width: 1640
        height: 960
        title: "#wifi.select.title"
        text: "#wifi.select.text"
        picture: "robot-password"

        ScrollArea { id: list; spacing: Look.smallGap; Layout.topMargin: Look.smallGap }
        CloseButton { id: close }
        PrimaryButton { id: goOn; text: "#button.continue" }
    }
}
