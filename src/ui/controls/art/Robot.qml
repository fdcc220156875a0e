import Tumbo.Ui

// Tumbo, posable. A change of pose is a short, springy move; otherwise it is still unless it is `alive`.
Item {
    id: robot

    // neutral, happy, wink, love, surprised, curious, sad, tired, asleep, dizzy or hurt
    property string mood: "neutral"
    property real lift: 0 // from 0, down, to 1
    property real headTilt: 0 // degrees, clockwise
    property bool alive: false // it sways and blinks
    property real sway: 0

    implicitWidth: 400
    implicitHeight: 480

    Behavior on lift { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }
    Behavior on headTilt { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }

    Item {
        id: figure

        readonly property real unit: Math.min(robot.width / 400, robot.height / 480)
        readonly property real pivotY: 340 * unit
        readonly property real barY: (402 - 124 * robot.lift) * unit
        readonly property real thickness: 19 * unit

        anchors.centerIn: parent
        width: 400 * unit
        height: 480 * unit

        TumboImage { anchors.fill: parent; sprite: "art:robot/body" }
        TumboImage {
            anchors.fill: parent
            sprite: "art:robot/head"
            transform: Rotation { origin.x: 200 * figure.unit; origin.y: 262 * figure.unit; angle: robot.headTilt + robot.sway }

            TumboImage {
                anchors.fill: parent
                sprite: "art:robot/face-" + robot.mood
                transform: Scale { id: eyelids; origin.y: 172 * figure.unit }
            }
        }
        Repeater {
            model: [58, 342]
            Panel {
                x: modelData * figure.unit - width / 2
                y: Math.min(figure.pivotY, figure.barY) - width / 2
                width: figure.thickness
                height: Math.abs(figure.pivotY - figure.barY) + width
                color: Look.sun
            }
        }
        Panel {
            x: 58 * figure.unit - height / 2
            y: figure.barY - height / 2
            width: 284 * figure.unit + height
            height: figure.thickness
            color: Look.sun
        }
    }

    SequentialAnimation {
        readonly property real shut: ["neutral", "curious", "surprised"].includes(robot.mood) ? 0.1 : 1

        id: living
        running: robot.alive && robot.visible
        loops: Animation.Infinite
        alwaysRunToEnd: true

        NumberAnimation { target: robot; property: "sway"; to: 4; duration: 900; easing.type: Easing.InOutSine }
        NumberAnimation { target: robot; property: "sway"; to: -4; duration: 1400; easing.type: Easing.InOutSine }
        NumberAnimation { target: robot; property: "sway"; to: 0; duration: 900; easing.type: Easing.InOutSine }
        NumberAnimation { target: eyelids; property: "yScale"; to: living.shut; duration: 70 }
        NumberAnimation { target: eyelids; property: "yScale"; to: 1; duration: 110 }
    }
}
