import Tumbo.Connect
import Tumbo.Ui

ConnectingToTumboScreen {
    anchors.fill: parent

    StepPage {
        title: "#connect.connecting.title"
        text: "#connect.connecting.text"

        PhoneAndRobot {
            robot.mood: "asleep"
            SignalDots {}
        }
    }
}
