import Tumbo.Ui

ActivityTile {
    unlockId: "MeetTumboGame"
}
