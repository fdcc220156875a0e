import Tumbo.Ui
import Tumbo.Hub

NeedsRepairModal_2018 {
    lumEventDialogName: "needs_repair_modal"
    moveTweenSettings: frame.moves
    fadeTweenSettings: frame.fades
    optionalCloseDialogTumboButton: frame.closeButton
    modalStateAnimator: frame.animator
    parts: frame.parts
    tuneUp: frame.tuneUp
    continueButton: frame.continueButton

    RepairFrame { id: frame; showsHubMeters: true }
}
