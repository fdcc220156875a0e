import Tumbo.Ui

PauseManager {
    lowBatteryAlertTemplate: "LowBatteryAlert.qml"
}
