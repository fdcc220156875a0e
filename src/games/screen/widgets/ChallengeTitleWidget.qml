import Tumbo.Ui
import Tumbo.Games

// The challenge's name, at the top in the middle.
ChallengeTitleWidget {
    challengeTitleLabel: title
    challengeSubtitleLabel: subtitle
    anchors { top: parent.top; topMargin: Look.margin / 2; horizontalCenter: parent.horizontalCenter }
    width: 1100
    height: column.implicitHeight

    Column {
        id: column
        width: parent.width

        TitleLabel { id: title; width: parent.width; centered: true; maxLines: 1 }
        BodyLabel { id: subtitle; width: parent.width; centered: true; color: Look.softCream; visible: text !== "" }
    }
}
