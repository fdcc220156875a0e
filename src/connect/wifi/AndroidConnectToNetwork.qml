import Tumbo.Connect
import Tumbo.Ui

AndroidConnectToNetwork {
    anchors.fill: parent
    ssidLabel: ssid
    statusLabel: status
    cancelButton: cancel

    ColumnLayout {
        anchors { left: parent.left; bottom: parent.bottom; margins: Look.margin }
        width: 420
        spacing: 0

        CaptionLabel { id: ssid; maxLines: 1 }
        CaptionLabel { id: status; maxLines: 1 }
    }
    SecondaryButton {
        id: cancel
        anchors { right: parent.right; bottom: parent.bottom; margins: Look.margin }
        text: "#button.cancel"
    }
}
