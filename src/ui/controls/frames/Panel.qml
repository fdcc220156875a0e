import Tumbo.Ui

// A flat, rounded shape, quiet on either kind of surface.
TumboImage {
    solid: true
    radius: Look.radius
    color: Surface.dark ? Look.shade : Look.mist
}
