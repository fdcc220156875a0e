import Tumbo.Ui

// A round button with an icon and no text.
PrimaryButton {
    place: ""
    color: Surface.dark ? Look.plum : Look.mist
    textColor: Surface.dark ? Look.cream : Look.ink
    iconSize: width / 2
}
