import Tumbo.Ui

// A bar that shows how far something has come.
ProgressBar {
    id: bar

    property color color: Look.mint

    implicitWidth: 720
    implicitHeight: 40
    filledForegroundImage: fill
    normalColor: color
    increasingColor: color
    decreasingColor: Look.coral

    Panel { anchors.fill: parent; radius: Look.round; color: Surface.dark ? Look.ink : Look.mist }
    BarFill { id: fill; color: bar.color }
}
