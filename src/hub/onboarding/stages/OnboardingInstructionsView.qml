import Tumbo.Ui
import Tumbo.Hub

// Two pages on where the robot plays: a big, flat table, and its edges.
InstructionsViewStage {
    anchors.fill: parent
    reactionsEnabled: false
    continueButtonInstance: goOn
    redTableOutline: edge
    textfieldHeader: card.titleLabel
    textfieldFooter: card.textLabel

    NightBackdrop {}
    DialogCard {
        id: card
        haloColor: Look.mint
        title: "#onboarding.GreatPlaySpace1Header"
        text: "#onboarding.GreatPlaySpace1Footer"
        figure: Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Panel { id: table; anchors { left: parent.left; right: parent.right; bottom: parent.bottom; bottomMargin: 60 } height: 90; radius: 24; color: Look.sun }
            Rectangle {
                id: edge
                anchors { fill: table; margins: -14 }
                radius: 34
                color: "transparent"
                border { width: 12; color: Look.coral }
            }
            Robot { anchors { bottom: table.top; bottomMargin: -16; horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: -60 } width: 220; height: 264; mood: "happy" }
            Cube { anchors { bottom: table.top; right: parent.right; rightMargin: 40 } width: 110; height: 116; color: Look.sky }
        }

        PrimaryButton { id: goOn; text: "#button.continue" }
    }
}
