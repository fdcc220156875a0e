import Tumbo.Ui
import Tumbo.Hub

NeedsPlayModal {
    lumEventDialogName: "needs_play_modal"
    optionalCloseDialogTumboButton: frame.closeButton
    metersAnchor: frame.metersAnchor
    metersWidgetPrefab: "../NeedsMetersWidget.qml"

    CareFrame {
        id: frame
        title: "#care.play.title"

        CareMessage { picture: "robot-lifting-cube"; title: "#care.play.heading"; text: "#care.play.text" }
    }
}
