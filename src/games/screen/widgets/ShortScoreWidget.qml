import Tumbo.Ui
import Tumbo.Games

// A lower board without rounds, for games that only count.
ScoreWidget {
    portraitImage: face.portrait
    scoreNameLabel: face.nameLabel
    scoreContainer: score
    scoreCountLabel: score
    roundContainer: rounds
    roundCountBar: rounds
    winnerContainer: face.winnerMark
    background: face.background
    anchors.centerIn: parent
    width: 480
    height: Math.max(160, face.fittedHeight)

    ScoreBoardFace {
        id: face
        anchors.fill: parent
        portraitSize: 120
        accentColor: parent.isPlayer ? Look.sky : Look.mint

        HeadingLabel { id: score; width: parent.width; maxLines: 1; text: "0" }
        CountPips { id: rounds; size: 36; visible: false }
    }
}
