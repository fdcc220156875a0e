import Tumbo.Ui

// For what cannot be undone.
PrimaryButton {
    color: Look.coral
}
