import Tumbo.Ui

// Say-text's card in the hub's carousel.
ActivityTile {
    unlockId: "TumboSaysGame"
}
