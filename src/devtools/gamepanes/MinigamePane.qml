import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tumbo.Ui
import Tumbo.DevTools

// Decides the running game, or its round, for either side, and sets rounds and scores.
MinigamePane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    tumboGameButton: tumboGame
    playerGameButton: playerGame
    tumboRoundButton: tumboRound
    playerRoundButton: playerRound
    setTumboRoundsButton: setTumboRounds
    setPlayerRoundsButton: setPlayerRounds
    setTumboScoreButton: setTumboScore
    setPlayerScoreButton: setPlayerScore
    setTumboRoundsField: tumboRounds
    setPlayerRoundsField: playerRounds
    setTumboScoreField: tumboScore
    setPlayerScoreField: playerScore

    GridLayout {
        columns: 3
        columnSpacing: DebugLook.gap
        rowSpacing: DebugLook.gap

        Item { width: 1 }
        Label { text: "Tumbo" }
        Label { text: "Player" }

        Label { text: "Game" }
        Button { implicitHeight: DebugLook.row; id: tumboGame; objectName: "minigame_tumbo_game"; text: "Tumbo wins" }
        Button { implicitHeight: DebugLook.row; id: playerGame; objectName: "minigame_player_game"; text: "Player wins" }

        Label { text: "Round" }
        Button { implicitHeight: DebugLook.row; id: tumboRound; objectName: "minigame_tumbo_round"; text: "Tumbo wins" }
        Button { implicitHeight: DebugLook.row; id: playerRound; objectName: "minigame_player_round"; text: "Player wins" }

        Label { text: "Rounds won" }
        RowLayout {
            TextField { implicitHeight: DebugLook.row; id: tumboRounds; objectName: "minigame_tumbo_rounds"; implicitWidth: 120 }
            Button { implicitHeight: DebugLook.row; id: setTumboRounds; objectName: "minigame_set_tumbo_rounds"; text: "Set" }
        }
        RowLayout {
            TextField { implicitHeight: DebugLook.row; id: playerRounds; objectName: "minigame_player_rounds"; implicitWidth: 120 }
            Button { implicitHeight: DebugLook.row; id: setPlayerRounds; objectName: "minigame_set_player_rounds"; text: "Set" }
        }

        Label { text: "Round score" }
        RowLayout {
            TextField { implicitHeight: DebugLook.row; id: tumboScore; objectName: "minigame_tumbo_score"; implicitWidth: 120 }
            Button { implicitHeight: DebugLook.row; id: setTumboScore; objectName: "minigame_set_tumbo_score"; text: "Set" }
        }
        RowLayout {
            TextField { implicitHeight: DebugLook.row; id: playerScore; objectName: "minigame_player_score"; implicitWidth: 120 }
            Button { implicitHeight: DebugLook.row; id: setPlayerScore; objectName: "minigame_set_player_score"; text: "Set" }
        }
    }
}
