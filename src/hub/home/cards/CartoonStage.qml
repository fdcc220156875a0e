import Tumbo.Ui

// Where a card's cartoon plays: a stage of 1300 × 900 units about its middle, fitted into the card's field.
Item {
    default property alias stage: stage.data

    // Not anchors: a card hands it to its field after it is made.
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    clip: true

    Stage {
        id: stage
        anchors.centerIn: parent
        width: 1300
        height: 900
        scale: Math.min(parent.width / width, parent.height / height)
    }
}
