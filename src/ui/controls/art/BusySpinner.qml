import Tumbo.Ui

// Shows that something is under way, for as long as it is visible.
Icon {
    id: ring

    sprite: "art:controls/spinner"
    color: Surface.dark ? Look.sun : Look.dusk
    size: Look.touch

    NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: ring.visible }
}
