import Tumbo.Ui
import Tumbo.Hub

NeedsRepairModal {
    lumEventDialogName: "needs_scan_and_repair_modal"
    moveTweenSettings: frame.moves
    fadeTweenSettings: frame.fades
    optionalCloseDialogTumboButton: frame.closeButton
    modalStateAnimator: frame.animator
    parts: frame.parts
    tuneUp: frame.tuneUp
    continueButton: frame.continueButton
    metersAnchor: frame.metersAnchor
    metersWidgetPrefab: "../NeedsMetersWidget.qml"
    scanButton: scan

    RepairFrame {
        id: frame
        scanState: 2
        hasSparkles: false

        CareMessage {
            picture: "robot-repair"
            haloColor: Look.coral
            title: "#care.repair.preScan.title"
            text: "#care.repair.preScan.text"

            PrimaryButton { id: scan; text: "#care.repair.preScan.button"; icon: "search" }
        }
    }
}
