import Tumbo.Ui

BadLightAlertConroller {
    badLightAlertTemplate: "BadLightAlert.qml"
}
