import Tumbo.Ui
import Tumbo.Hub

// The robot wakes up, drives off its charger and says hello.
PlayAnimStage {
    anchors.fill: parent
    animation: "OnboardingWakeUpDriveOffCharger"
    logo: wordmark
    oldRobotLogoPos: oldPlace

    NightBackdrop {}
    Picture { id: wordmark; x: (parent.width - width) / 2; y: 140; width: 560; height: 160; name: "props/wordmark"; Layout.fillWidth: false }
    Item { id: oldPlace; x: Look.margin; y: Look.margin }
    ColumnLayout {
        anchors { centerIn: parent; verticalCenterOffset: 80 }
        spacing: Look.gap

        Robot { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 400; Layout.preferredHeight: 480; mood: "happy"; alive: true }
        TitleLabel { Layout.preferredWidth: 1400; centered: true; text: "#onboarding.WakeUp.title" }
    }
}
