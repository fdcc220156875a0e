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

    // A pose drawn once into a picture of its own, so that a slide moves the picture rather than drawing the robot
    // again. The picture stays drawn while its pose is hidden, so that the frame that shows the pose has it.
    component Picture: ShaderEffectSource {
        required property Item pose
        readonly property rect drawn: {
            const reach = pose.childrenRect
            const left = Math.min(0, reach.x), top = Math.min(0, reach.y)
            return Qt.rect(left, top, Math.max(pose.width, reach.x + reach.width) - left,
                           Math.max(pose.height, reach.y + reach.height) - top)
        }
        readonly property real pixels: PhoneScreen.pixelsPerUnit * (parent ? parent.scale : 1)

        sourceItem: pose
        hideSource: true
        sourceRect: drawn
        textureSize: Qt.size(Math.ceil(drawn.width * pixels), Math.ceil(drawn.height * pixels))
        x: pose.x + drawn.x
        y: pose.y + drawn.y
        width: drawn.width
        height: drawn.height
        scale: pose.visible ? 1 : 0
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
        Picture { pose: party }
        Picture { pose: lifting }
        Picture { pose: dizzy }
        Picture { pose: love }
    }
}
