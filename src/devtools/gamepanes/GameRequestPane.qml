import QtQuick
import QtQuick.Controls
import Tumbo.Ui
import Tumbo.DevTools

// Has the robot ask for a game.
GameRequestPane {
    anchors.fill: parent
    anchors.topMargin: DebugLook.header
    anchors.margins: DebugLook.margin
    requestRandomGameButton: request

    Button { implicitHeight: DebugLook.row; id: request; objectName: "game_request"; text: "Ask for a random game" }
}
