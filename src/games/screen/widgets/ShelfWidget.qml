import Tumbo.Games

// The usual shelf, low until a game grows it for its choices.
ShelfBand {
    bandHeight: 480
}
