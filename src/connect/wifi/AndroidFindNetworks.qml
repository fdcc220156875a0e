import Tumbo.Connect
import Tumbo.Ui

AndroidFindNetworks {
    anchors.fill: parent
    searchForTumboFailedPrefab: "../screens/SearchForTumboFailedScreen.qml"

    StageBackdrop {}
    StepPage {
        anchors.verticalCenterOffset: 0
        title: "#wifi.find.title"
        text: "#connect.search.text"

        PhoneAndRobot {
            robot.mood: "asleep"
            SignalDots { color: Look.sky }
        }
    }
}
