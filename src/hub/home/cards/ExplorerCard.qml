import Tumbo.Ui

ActivityTile {
    unlockId: "DroneModeGame"
}
