import Tumbo.Ui
import Tumbo.Hub

// The tricks card. Pictures of the robot's tricks slide through it.
CarouselCard {
    id: card

    tile { text: "#hub.card.tricks.title"; detail: "#hub.card.tricks.detail"; fieldColor: Look.sky }

    component Pose: Item {
        property alias mood: robot.mood
        property alias lift: robot.lift
        property alias headTilt: robot.headTilt
        default property alias props: robot.data

        anchors.centerIn: parent
        width: 560
        height: 672
        visible: false

        Robot { id: robot; anchors.fill: parent }
    }

    CartoonStage {
        parent: card.tile.field

        ActivityTricksAnimatedCard { images: [party, lifting, dizzy, love] }
        Pose { id: party; mood: "happy"; lift: 1; visible: true }
        Pose {
            id: lifting
            mood: "wink"
            lift: 0.8

            Cube { x: 150; y: 430; width: 260; height: 273; color: Look.sun }
        }
        Pose { id: dizzy; mood: "dizzy"; headTilt: 12 }
        Pose { id: love; mood: "love"; headTilt: -10; lift: 0.4 }
    }
}
