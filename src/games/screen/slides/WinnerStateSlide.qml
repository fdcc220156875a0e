import Tumbo.Ui
import Tumbo.Games

// The winner's portrait with a trophy, and what is next.
WinnerStateSlide {
    portraitImage: portrait
    winnerLabel: winner
    footerLabel: footer
    anchors.fill: parent

    SlideCard {
        TumboImage {
            id: portrait
            anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
            width: 180
            height: 180

            IconBadge {
                name: "trophy-fill"
                color: Look.sun
                iconColor: Look.ink
                anchors { right: parent.right; top: parent.top; margins: -Look.smallGap }
            }
        }
        Column {
            anchors { left: portrait.right; right: parent.right; leftMargin: Look.gap; rightMargin: Look.margin; verticalCenter: parent.verticalCenter }
            spacing: Look.smallGap

            TitleLabel { id: winner; width: parent.width; maxLines: 1 }
            // The score, as "Score: you 2 – Tumbo 0", fits one line in every language.
            CaptionLabel { id: footer; width: parent.width; maxLines: 2 }
        }
    }
}
