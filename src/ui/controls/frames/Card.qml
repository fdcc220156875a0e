import Tumbo.Ui

// A cream sheet. What is inside it is written in ink.
TumboImage {
    sprite: "art:controls/sheet"
    color: Look.cream
    Surface.dark: false
}
