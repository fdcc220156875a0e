import Tumbo.Ui
import Tumbo.Games

// A band with a word for the moment, which sweeps across the screen below the middle.
Banner {
    bannerContainer: band
    bannerGraphic: plate
    bannerTextLabel: label
    bannerLeftOffscreenLocalXPos: -2600
    bannerRightOffscreenLocalXPos: 2600
    anchors.fill: parent

    Item {
        id: band
        // Below the middle, so that it sweeps under the card of the moment rather than across it.
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter }
        anchors.verticalCenterOffset: parent.height * 0.2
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
