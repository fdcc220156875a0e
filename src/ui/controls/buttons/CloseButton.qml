import Tumbo.Ui

// The round button with a cross.
IconButton {
    place: "corner"
    iconSprite: "art:controls/close"
}
