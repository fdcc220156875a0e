import Tumbo.Viz

// A path or segment primitive of the 3-D view.
VizPath {
    pathWidth: 0.001
    firstColor: "red"
}
