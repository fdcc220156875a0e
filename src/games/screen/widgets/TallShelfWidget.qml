import Tumbo.Games

// The shelf of games whose choices need more room. It stands at its full height from the start, because a game grows
// the usual shelf before it swaps it for this one.
ShelfBand {
    bandHeight: 600
    startYLocalPos: 0
}
