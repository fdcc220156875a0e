import Tumbo.Ui

// The disc of light that the robot stands in.
TumboImage {
    width: 500
    height: width
    sprite: "art:controls/disc"
    color: Look.faded(Look.sky, 0.22)
}
