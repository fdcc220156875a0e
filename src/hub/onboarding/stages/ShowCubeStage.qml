import Tumbo.Ui
import Tumbo.Hub

// The player shows the robot a cube; what it shows follows the engine's step.
ShowCubeStage {
    id: stage

    anchors.fill: parent
    showTumboCubesLabel: card.titleLabel
    showShelfTextLabel: card.textLabel
    fullScreenLabel: fullScreen
    tumboImageTransform: withCube
    tumboCubeRightSideUpTransform: rightSideUp
    tumboMovedErrorTransform: lifted
    imageCubeLights: glow
    continueButtonInstance: goOn

    NightBackdrop {}
    DialogCard {
        id: card
        haloColor: Look.sky
        figure: Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Picture { id: withCube; anchors.fill: parent; name: "robot-with-cube" }
            Item {
                id: glow
                anchors { right: parent.right; top: parent.top }
                width: 160
                height: 160
                visible: false

                Panel { anchors.fill: parent; radius: width / 2; color: Look.faded(Look.mint, 0.45) }
                Cube { anchors { fill: parent; margins: 28 } color: Look.mint }
            }
            Item {
                id: rightSideUp
                anchors.fill: parent
                visible: false

                Cube { anchors.centerIn: parent; width: 240; height: 252; color: Look.sky }
                Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } size: 120; name: "arrow-up-circle-fill"; color: Look.sun }
            }
            Robot { id: lifted; anchors.fill: parent; mood: "surprised"; visible: false; lift: 0.6 }
            Robot { anchors.fill: parent; mood: "sad"; visible: stage.state === "ErrorFinal" }
        }

        BodyLabel { id: fullScreen; Layout.fillWidth: true; fontSize: Look.headingSize; bold: true; visible: stage.state === "ErrorFinal" }
        PrimaryButton { id: goOn; text: "#button.continue"; visible: false }
    }
}
