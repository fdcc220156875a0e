import Tumbo.Ui

PlainAlert {
    lumEventDialogName: "low_battery_alert"
    card.picture: "robot-low-battery"
    card.haloColor: Look.coral
}
