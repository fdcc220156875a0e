import Tumbo.Ui

// The round button with an arrow to the left.
IconButton {
    iconSprite: "art:controls/back"
}
