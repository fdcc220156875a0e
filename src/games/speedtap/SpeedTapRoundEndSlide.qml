import Tumbo.Ui
import Tumbo.Games

// The winner of a round, with the rounds won of those needed.
SpeedTapRoundEndSlide {
    portraitImage: portrait
    winnerNameTextLabel: winner
    currentRoundTextLabel: round
    roundCountBar: pips
    anchors.fill: parent

    Card {
        anchors.fill: parent
        Surface.dark: false

        TumboImage {
            id: portrait
            anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
            width: 200
            height: 200

            IconBadge {
                name: "star-fill"
                color: Look.sun
                iconColor: Look.ink
                anchors { right: parent.right; top: parent.top; margins: -Look.smallGap }
            }
        }
        Column {
            anchors { left: portrait.right; right: parent.right; margins: Look.margin; verticalCenter: parent.verticalCenter }
            spacing: Look.smallGap

            TitleLabel { id: winner; width: parent.width; maxLines: 1 }
            BodyLabel { id: round; width: parent.width; maxLines: 2 }
            CountPips { id: pips }
        }
    }
}
