import Tumbo.Ui
import Tumbo.Games

// The winner's portrait under a trophy, and what is next.
WinnerStateSlide {
    portraitImage: portrait
    winnerLabel: winner
    footerLabel: footer
    anchors.fill: parent

    SlideCard {
        Column {
            anchors { fill: parent; margins: Look.margin }
            spacing: Look.smallGap

            Icon { name: "trophy-fill"; color: Look.sun; size: 110; anchors.horizontalCenter: parent.horizontalCenter }
            TumboImage { id: portrait; width: 260; height: 260; anchors.horizontalCenter: parent.horizontalCenter }
            TitleLabel { id: winner; width: parent.width; centered: true; maxLines: 1 }
            BodyLabel { id: footer; width: parent.width; centered: true; maxLines: 2 }
        }
    }
}
