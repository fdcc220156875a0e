import Tumbo.Games

// The shelf of games whose choices need more room. It stands at its full height from the start, because a game grows
// the usual shelf before it swaps it for this one. On a wide phone it keeps to the usual height, which the choices
// fit, so that the example above it is not squeezed.
ShelfBand {
    bandHeight: parent && parent.height < 1300 ? 480 : 600
    startYLocalPos: 0
}
