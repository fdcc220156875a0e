import Tumbo.Ui
import Tumbo.Hub

// The robot does its first trick. A strip at the bottom tells what to watch.
OnboardingDoTrickStage {
    anchors.fill: parent
    activeMenuContent: true
    buttonStateRepair: OnboardingBaseStage.Disabled
    buttonStateFeed: OnboardingBaseStage.Disabled
    cubesRequiredLabel: cubes

    PointerArea { anchors.fill: parent } // nothing is to be tapped while the trick runs
    Panel {
        readonly property real clearOf: Math.max(Look.margin, trickCardRight + Look.gap)

        x: Math.max(clearOf, (parent.width - width) / 2)
        anchors { bottom: parent.bottom; bottomMargin: Look.margin }
        width: Math.min(1300, parent.width - clearOf - Look.margin)
        height: 200
        color: Look.cream
        Surface.dark: false

        RowLayout {
            anchors { fill: parent; margins: Look.gap }
            spacing: Look.gap

            Robot { Layout.preferredWidth: 120; Layout.preferredHeight: 144; mood: "happy"; alive: true }
            ColumnLayout {
                Layout.fillWidth: true
                HeadingLabel { Layout.fillWidth: true; text: "#onboarding.DoTrick.watch" }
                BodyLabel { id: cubes; Layout.fillWidth: true; color: Look.softInk }
            }
        }
    }
}
