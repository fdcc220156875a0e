import Tumbo.Ui

// The thin rule above a feed line; the view makes it the line's child at its top edge.
TumboImage {
    x: Look.gap
    width: parent ? parent.width - 2 * Look.gap : 700
    height: 4
    solid: true
    radius: 2
    color: Look.stone
    visible: false
}
