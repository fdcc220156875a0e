import Tumbo.Ui

// The quieter choice beside a PrimaryButton.
PrimaryButton {
    color: Look.mist
}
