import Tumbo.Ui
import Tumbo.Games

// A player's board with portrait, name, score and the rounds won.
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
    width: 500
    height: Math.max(220, face.fittedHeight)

    ScoreBoardFace {
        id: face
        anchors.fill: parent
        accentColor: parent.isPlayer ? Look.sky : Look.mint

        HeadingLabel { id: score; width: parent.width; maxLines: 1; text: "0" }
        CountPips { id: rounds; size: 44 }
    }
}
