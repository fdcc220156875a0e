import Tumbo.Ui

// Hides and shields whatever screen the Wi-Fi join was started from.
PointerArea {
    anchors.fill: parent

    NightBackdrop {}
}
