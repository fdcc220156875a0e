import Tumbo.Ui
import Tumbo.Hub

// A new robot goes on to meet the player; one that has played before may skip the tour.
SkipOrContinueStage {
    anchors.fill: parent
    continueButtonInstance: goOn
    newRobotViewInstance: newRobot
    oldRobotViewInstance: oldRobot
    oldRobotContinueButtonInstance: tour
    skipButtonInstance: skip
    oldRobotSecondaryInfo: [oldText, oldButtons]
    oldRobotSpinner: spinner

    NightBackdrop {}
    Item {
        id: newRobot
        anchors.fill: parent

        DialogCard {
            figure: Robot { Layout.fillWidth: true; Layout.fillHeight: true; mood: "happy"; alive: true }
            haloColor: Look.mint
            title: "#onboarding.SkipOrContinue.newTitle"
            text: "#onboarding.SkipOrContinue.newText"

            PrimaryButton { id: goOn; text: "#button.continue" }
        }
    }
    Item {
        id: oldRobot
        anchors.fill: parent

        DialogCard {
            figure: Robot { Layout.fillWidth: true; Layout.fillHeight: true; mood: "wink"; alive: true }
            haloColor: Look.lilac
            title: "#onboarding.SkipOrContinue.oldTitle"

            BodyLabel { id: oldText; Layout.fillWidth: true; text: "#onboarding.SkipOrContinue.oldText" }
            RowLayout {
                id: oldButtons
                Layout.alignment: Qt.AlignRight
                spacing: Look.gap

                SecondaryButton { id: skip; text: "#button.skip" }
                PrimaryButton { id: tour; text: "#onboarding.SkipOrContinue.tour" }
            }
            BusySpinner { id: spinner; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 120; Layout.preferredHeight: 120; visible: false }
        }
    }
}
