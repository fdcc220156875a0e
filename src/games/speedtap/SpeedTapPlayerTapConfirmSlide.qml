import Tumbo.Ui
import Tumbo.Games

// Asks a person to tap a cube: any free cube, or in a game of three whose turn it is, and then that all are chosen.
SpeedTapPlayerTapConfirmSlide {
    id: slide

    mpTapPlayer1Text: player1Text
    anchors.fill: parent

    readonly property var prompts: ({
        "single": "#speedTap.tapBlock",
        "confirm": "#speedTap.multiplayer.allReady"
    })

    Card {
        anchors.fill: parent
        Surface.dark: false

        // Against the robot alone, the free cubes wait for the tap as on the table.
        TapMeCube {
            anchors.fill: cube
            visible: !slide.multiPlayer
        }
        Cube {
            id: cube
            anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
            width: 190
            height: 200
            opacity: slide.multiPlayer ? 1 : 0
            color: slide.step === SpeedTapPlayerTapConfirmSlide.Player2 ? Look.lilac
                 : slide.step === SpeedTapPlayerTapConfirmSlide.Player1 ? Look.sky : Look.mint
            SequentialAnimation on scale {
                running: slide.step !== SpeedTapPlayerTapConfirmSlide.Confirm
                loops: Animation.Infinite
                NumberAnimation { from: 1; to: 0.9; duration: 300; easing.type: Easing.OutQuad }
                NumberAnimation { from: 0.9; to: 1; duration: 400; easing.type: Easing.OutBack }
                PauseAnimation { duration: 600 }
            }
        }
        Item {
            anchors { left: cube.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Look.margin }

            HeadingLabel {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: !slide.multiPlayer
                text: slide.prompts.single
                maxLines: 3
            }
            HeadingLabel {
                id: player1Text
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: slide.multiPlayer && slide.step === SpeedTapPlayerTapConfirmSlide.Player1
                text: "#speedTap.multiplayer.tapPlayer1"
                maxLines: 3
            }
            HeadingLabel {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: slide.multiPlayer && slide.step === SpeedTapPlayerTapConfirmSlide.Player2
                text: "#speedTap.multiplayer.tapPlayer2"
                maxLines: 3
            }
            HeadingLabel {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                visible: slide.multiPlayer && slide.step === SpeedTapPlayerTapConfirmSlide.Confirm
                text: slide.prompts.confirm
                maxLines: 3
            }
        }
    }
}
