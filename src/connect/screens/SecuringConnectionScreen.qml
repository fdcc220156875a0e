import Tumbo.Connect
import Tumbo.Ui

SecuringConnectionScreen {
    anchors.fill: parent

    StepPage {
        title: "#connect.securing.title"
        text: "#connect.securing.text"

        PhoneAndRobot {
            robot.mood: "asleep"
            SignalDots { color: Look.mint; count: 3; spacing: 104 }
            IconBadge {
                anchors.centerIn: parent
                size: 168
                name: "shield-lock-fill"
                color: Look.mint
                NumberAnimation on scale { from: 0; to: 1; duration: Look.springy; easing.type: Easing.OutBack }
            }
        }
    }
}
