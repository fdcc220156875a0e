import Tumbo.Ui

// The cream sheet that a slide stands on.
Card {
    anchors.fill: parent
    Surface.dark: false
}
