import Tumbo.Ui
import Tumbo.Games

// The winner of a round, with the rounds won of those needed. It keeps to the card's top, above the banner.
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
            anchors { left: parent.left; leftMargin: Look.margin; top: parent.top; topMargin: Look.gap }
            width: 150
            height: 150

            IconBadge {
                name: "star-fill"
                color: Look.sun
                iconColor: Look.ink
                anchors { right: parent.right; top: parent.top; margins: -Look.smallGap }
            }
        }
        Column {
            anchors { left: portrait.right; right: pips.left; margins: Look.gap; top: portrait.top }
            spacing: 0

            TitleLabel { id: winner; width: parent.width; maxLines: 1 }
            BodyLabel { id: round; width: parent.width; maxLines: 1 }
        }
        CountPips {
            id: pips
            anchors { right: parent.right; rightMargin: Look.margin; verticalCenter: portrait.verticalCenter }
        }
    }
}
