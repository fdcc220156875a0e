import Tumbo.Ui

ContextManager {
    anchors.fill: parent
    overlayForeground: overlay
    opacity: 0.6 // a flash never hides the screen

    TumboImage { id: overlay; anchors.fill: parent; solid: true }
}
