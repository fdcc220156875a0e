import Tumbo.Ui
import Tumbo.Hub

// The panes of a repair modal, and the animator that shows one of them for each "ModalState". Its children make the pane
// before the scan.
CareFrame {
    id: frame

    default property alias preScanContent: preScan.data
    property int scanState: 1 // the tune-up and the end follow it
    property alias hasSparkles: tuneUpPane.hasSparkles
    readonly property alias animator: animator
    readonly property alias parts: scanPane.parts
    readonly property alias tuneUp: tuneUpPane.tuneUp
    readonly property alias continueButton: goOn

    component Way: AnimatorTransition {
        property int modalState

        when: ({ModalState: modalState, StateChange: true})
    }

    title: "#care.repair.title"
    content: [
        Animator {
            id: animator

            AnimatorState { name: "Opening" }
            AnimatorState { name: "PreScan" }
            AnimatorState {
                name: "Scan"
                animation: NumberAnimation { target: scanPane; property: "progress"; from: 0; to: 1; duration: 2300 }
            }
            AnimatorState { name: "TuneUp" }
            AnimatorState { name: "Repaired" }
            Way { to: "Opening"; modalState: 0 }
            Way { to: "Scan"; modalState: frame.scanState }
            Way { to: "PreScan"; modalState: frame.scanState - 1 }
            Way { to: "TuneUp"; modalState: frame.scanState + 1 }
            Way { to: "Repaired"; modalState: frame.scanState + 2 }
        },
        Workbench { visible: animator.currentState === "Opening" },
        Item { id: preScan; anchors.fill: parent; visible: animator.currentState === "PreScan" },
        ScanPane { id: scanPane; visible: animator.currentState === "Scan"; tuneUpTitles: tuneUpPane.titles },
        TuneUpPane { id: tuneUpPane; visible: animator.currentState === "TuneUp" },
        CareMessage {
            visible: animator.currentState === "Repaired"
            picture: "robot-party"
            title: "#care.repair.done.title"
            text: "#care.repair.done.text"

            PrimaryButton { id: goOn; text: "#button.continue" }
        }
    ]
}
