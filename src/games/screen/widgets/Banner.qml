import Tumbo.Ui
import Tumbo.Games

// A band with a word for the moment, which sweeps across the middle of the screen.
Banner {
    bannerContainer: band
    bannerGraphic: plate
    bannerTextLabel: label
    bannerLeftOffscreenLocalXPos: -2600
    bannerRightOffscreenLocalXPos: 2600
    anchors.fill: parent

    Item {
        id: band
        anchors.centerIn: parent
        width: 2400
        height: 220

        Panel { id: plate; anchors.fill: parent; radius: Look.round; color: Look.sky }
        TitleLabel {
            id: label
            anchors { fill: parent; leftMargin: 400; rightMargin: 400 }
            centered: true
            maxLines: 1
            verticalAlignment: Text.AlignVCenter
            color: Look.ink
        }
    }
}
