import Tumbo.Ui
import Tumbo.Hub

// The games card. The robot and a hand wait over two rows of lights, and the hand slaps when the lights match.
CarouselCard {
    id: card

    tile { text: "#hub.card.games.title"; detail: "#hub.card.games.detail"; fieldColor: Look.coral }

    // A lamp keeps its place in the row while it is off. An unlit lamp is clear rather than hidden, so that every lamp
    // is painted once as the card is made, and not in whichever frame first lights it.
    component Slot: Item { width: 150; height: 150 }
    component Lamp: Panel { anchors.centerIn: parent; width: 110; height: 110; radius: 55; opacity: 0 }

    CartoonStage {
        parent: card.tile.field

        ActivityGamesAnimatedCard {
            id: cartoon
            eyesPlaying: playing
            eyesLosing: losing
            hand: hand
            lightsBack: [back0, back1, back2]
            lightsFront: [front0, front1, front2]
        }
        Item { id: playing }
        Item { id: losing; visible: false }
        Robot { anchors.centerIn: parent; anchors.verticalCenterOffset: -170; width: 380; height: 456; mood: playing.visible ? "happy" : "surprised"; alive: cartoon.state === AnimatedCardBase.Active }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 170
            spacing: 60
            Repeater {
                model: 3
                Panel { width: 150; height: 150; radius: 75; color: Look.faded(Look.ink, 0.25) }
            }
        }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 170
            spacing: 60
            Slot { Lamp { id: back0; color: Look.sun } }
            Slot { Lamp { id: back1; color: Look.sun } }
            Slot { Lamp { id: back2; color: Look.sun } }
        }
        Row {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 350
            spacing: 60
            Slot { Panel { anchors.fill: parent; radius: 75; color: Look.faded(Look.ink, 0.25) } Lamp { id: front0; color: Look.sky } }
            Slot { Panel { anchors.fill: parent; radius: 75; color: Look.faded(Look.ink, 0.25) } Lamp { id: front1; color: Look.sky } }
            Slot { Panel { anchors.fill: parent; radius: 75; color: Look.faded(Look.ink, 0.25) } Lamp { id: front2; color: Look.sky } }
        }
        Item {
            id: hand
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 420
            anchors.verticalCenterOffset: 160
            width: 40
            height: 40

            Icon { x: -130; y: -250; size: 260; name: "hand-index-thumb-fill"; color: Look.cream }
        }
    }
}
