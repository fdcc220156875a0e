import Tumbo.Ui

// Where a card's cartoon plays: a stage of 1300 × 900 units about its middle, fitted into the card's field.
Item {
    default property alias stage: stage.data

    anchors.fill: parent
    clip: true

    Item {
        id: stage
        anchors.centerIn: parent
        width: 1300
        height: 900
        scale: Math.min(parent.width / width, parent.height / height)
    }
}
