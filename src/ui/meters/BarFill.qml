import Tumbo.Ui

// The fill of a bar, round at both ends however short it is. It follows the image's fill amount and colour.
TumboImage {
    id: fill

    readonly property real length: Math.max(width * fillAmount, height)

    anchors.fill: parent
    fillAmount: 0

    Panel {
        visible: fill.fillAmount > 0
        width: fill.length
        height: fill.height
        radius: Look.round
        color: fill.color
    }
}
