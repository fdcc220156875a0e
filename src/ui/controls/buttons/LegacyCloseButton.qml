import Tumbo.Ui

// A CloseButton for code that holds a TumboButtonLegacy.
LegacyButton {
    place: "corner"
    color: Surface.dark ? Look.plum : Look.mist
    textColor: Surface.dark ? Look.cream : Look.ink
    iconSprite: "art:controls/close"
    iconSize: width / 2
}
