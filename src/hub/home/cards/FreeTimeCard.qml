import Tumbo.Ui
import Tumbo.Hub

// The free-time card. The robot drives across it between two blinking cubes.
CarouselCard {
    id: card

    tile { text: "#hub.card.freeTime.title"; detail: "#hub.card.freeTime.detail"; fieldColor: Look.lilac }

    CartoonStage {
        parent: card.tile.field

        ActivityFreePlayAnimatedCard { id: cartoon; light1: leftLight; light2: rightLight; tumbo: robot }
        Repeater {
            model: [{x: -430, light: Look.sun}, {x: 430, light: Look.mint}]
            Item {
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: modelData.x
                anchors.verticalCenterOffset: 170
                width: 230
                height: 242

                Panel { anchors.centerIn: parent; width: 330; height: 330; radius: 165; color: Look.faded(modelData.light, 0.45); visible: index === 0 ? leftLight.visible : rightLight.visible }
                Cube { anchors.fill: parent; color: modelData.light }
            }
        }
        Item { id: leftLight; visible: false }
        Item { id: rightLight; visible: false }
        Robot { id: robot; anchors.centerIn: parent; width: 300; height: 360; mood: "happy"; alive: cartoon.state === AnimatedCardBase.Active }
    }
}
