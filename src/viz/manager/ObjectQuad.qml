import Tumbo.Viz

// An object, quad or square vector of the 3-D view.
VizQuad {
    borderWidth: -0.002
}
