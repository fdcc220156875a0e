import Tumbo.Connect
import Tumbo.Ui

UpdateFirmwareScreen {
    id: screen

    anchors.fill: parent
    progressBar: bar

    StepPage {
        title: screen.doneUpdateDelayInProgress ? "#connect.firmware.restartTitle" : "#connect.firmware.title"
        text: screen.doneUpdateDelayInProgress ? "#connect.firmware.restartText" : "#connect.firmware.text"

        Picture { name: "robot-on-charger" }
        LoadingBar { id: bar; Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 1000; Layout.bottomMargin: Look.gap }
    }
}
