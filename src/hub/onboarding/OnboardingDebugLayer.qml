import Tumbo.Ui
import Tumbo.Hub

OnboardingDebugLayer {
    anchors.fill: parent
    skipOneButton: one
    skipAllButton: all

    Row {
        anchors { left: parent.left; bottom: parent.bottom; margins: Look.gap }
        spacing: Look.smallGap

        SecondaryButton { id: one; text: "Skip stage" }
        SecondaryButton { id: all; text: "Skip all" }
    }
}
