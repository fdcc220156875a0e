import Tumbo.Ui
import Tumbo.Games

// A narrow board beside the game: a small portrait, with the name, the score and the rounds stacked beside it.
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
    width: 420
    height: Math.max(190, face.fittedHeight)

    ScoreBoardFace {
        id: face
        anchors.fill: parent
        portraitSize: 96
        accentColor: parent.isPlayer ? Look.sky : Look.mint

        HeadingLabel { id: score; width: parent.width; maxLines: 1; text: "0" }
        CountPips { id: rounds; size: 28; visible: false }
    }
}
