import Tumbo.Ui
import Tumbo.Hub

// The face card. The robot scans with a beam that leaves a fading trail, then bops happily.
ActivityTile {
    id: card

    unlockId: "MeetTumboGame"
    tile.pictureImage.opacity: 0 // the cartoon takes the place of the activity's picture

    component Trail: Panel { anchors.horizontalCenter: parent.horizontalCenter; y: beamBase.height / 2 - height / 2; width: 520; height: 14; radius: 7; color: Look.white; visible: false }

    CartoonStage {
        parent: card.tile.field

        ActivityMeetTumboAnimatedCard {
            id: cartoon
            tumbo: robot
            eyesGlee: glee
            eyesScan: scanning
            eyesThink: thinking
            scan: beam
            scanTrail: trail
            scanTrailPrefab: Component { Trail {} }
        }
        Item { id: glee }
        Item { id: scanning; visible: false }
        Item { id: thinking; visible: false }
        Robot {
            id: robot
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: -280
            anchors.verticalCenterOffset: 60
            width: 440
            height: 528
            mood: glee.visible ? "happy" : scanning.visible ? "surprised" : "curious"
            alive: cartoon.state === AnimatedCardBase.Active
        }
        Icon { anchors.centerIn: parent; anchors.horizontalCenterOffset: 330; size: 380; name: "person-bounding-box"; color: Look.cream }
        Item {
            id: beamBase
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 330
            width: 520
            height: 0

            Panel {
                id: beam
                anchors.horizontalCenter: parent.horizontalCenter
                y: -height
                width: 520
                height: 300
                radius: 0
                color: Look.faded(Look.white, 0.3)
                transformOrigin: Item.Bottom
                visible: false
            }
            Trail { id: trail }
        }
    }
}
