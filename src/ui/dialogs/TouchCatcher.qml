import Tumbo.Ui

TouchCatcher {
    anchors.fill: parent
    fullScreenButton: button

    TumboButtonLegacy { id: button; anchors.fill: parent }
}
