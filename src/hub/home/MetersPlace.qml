import Tumbo.Ui

// Where the strip of the meters stands on the hub screen; a care modal keeps it in the same place.
Item {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 170
    width: 1824
    height: 140
}
