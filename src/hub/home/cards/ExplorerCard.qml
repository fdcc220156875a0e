import Tumbo.Ui
import Tumbo.Hub

// The explore card. The robot waves, its lights glow and it looks around with a blinking reticle.
ActivityTile {
    id: card

    unlockId: "DroneModeGame"
    tile.pictureImage.opacity: 0 // the cartoon takes the place of the activity's picture

    CartoonStage {
        parent: card.tile.field

        ActivityExploreModeAnimatedCard { id: cartoon; cubeLight: cubeGlow; backpackLight: backpack; tumbo: robot; hands: hands; reticle: reticle }
        Item {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 380
            anchors.verticalCenterOffset: 180
            width: 230
            height: 242

            Panel { id: cubeGlow; anchors.centerIn: parent; width: 340; height: 340; radius: 170; color: Look.faded(Look.mint, 0.5); opacity: 0 }
            Cube { anchors.fill: parent; color: Look.mint }
        }
        Robot { id: robot; anchors.centerIn: parent; anchors.horizontalCenterOffset: -160; width: 440; height: 528; mood: "curious"; alive: cartoon.state === AnimatedCardBase.Active }
        Panel { id: backpack; anchors.centerIn: robot; anchors.verticalCenterOffset: 120; width: 70; height: 70; radius: 35; color: Look.sun; opacity: 0 }
        Item {
            id: hands
            anchors.centerIn: robot
            anchors.verticalCenterOffset: 150
            width: 600
            height: 40

            Icon { x: -40; y: -90; size: 140; name: "hand-index-thumb-fill"; color: Look.cream; rotation: -30 }
            Icon { x: 500; y: -90; size: 140; name: "hand-index-thumb-fill"; color: Look.cream; rotation: 30 }
        }
        Icon { id: reticle; anchors.centerIn: parent; anchors.horizontalCenterOffset: 380; anchors.verticalCenterOffset: -150; size: 240; name: "bullseye"; color: Look.cream; visible: false }
    }
}
