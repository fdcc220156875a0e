import Tumbo.Ui

// A hand pushes the cube up to Tumbo, who raises its lift and waits; as the lift comes down, the hand pulls the cube
// away, and the point is the child's. Over and over.
Item {
    id: stage

    readonly property real size: Math.min(height * 0.8, width / 4)
    // From the robot's side, where the cube waits to be pushed, to the pounce under its lift.
    readonly property real farX: robot.x + robot.width + size * 1.1
    readonly property real nearX: robot.x + robot.width * 0.8
    property bool pulledAway: false
    // 0 where the cube waits, 1 under the lift.
    property real pushed: 0

    anchors.fill: parent

    Robot {
        id: robot
        width: stage.size * 1.1
        height: stage.size * 1.3
        x: stage.width / 2 - width - stage.size * 0.2
        anchors.verticalCenter: parent.verticalCenter
    }
    Item {
        id: cube
        width: stage.size * 0.7
        height: width * 1.05
        x: stage.farX + (stage.nearX - stage.farX) * stage.pushed
        anchors.bottom: robot.bottom

        Cube { anchors.fill: parent; color: Look.sky }
        Icon {
            name: "hand-index-thumb-fill"
            size: cube.width / 2
            color: Look.ink
            rotation: -90
            anchors { left: parent.right; verticalCenter: parent.verticalCenter }
        }
    }
    Icon {
        name: "check-circle-fill"
        size: stage.size / 2
        color: Look.mint
        opacity: stage.pulledAway ? 1 : 0
        anchors { horizontalCenter: cube.horizontalCenter; bottom: cube.top; bottomMargin: Look.gap }

        Behavior on opacity { NumberAnimation { duration: Look.quick } }
    }
    SequentialAnimation {
        running: stage.visible
        loops: Animation.Infinite

        ScriptAction { script: { stage.pulledAway = false; stage.pushed = 0; robot.lift = 0; robot.mood = "neutral" } }
        PauseAnimation { duration: 400 }
        NumberAnimation { target: stage; property: "pushed"; to: 1; duration: 900; easing.type: Easing.InOutQuad }
        ScriptAction { script: { robot.lift = 1; robot.mood = "curious" } }
        PauseAnimation { duration: 1100 }
        ScriptAction { script: { robot.lift = 0; robot.mood = "surprised" } }
        NumberAnimation { target: stage; property: "pushed"; to: 0; duration: 220; easing.type: Easing.OutQuad }
        ScriptAction { script: stage.pulledAway = true }
        PauseAnimation { duration: 1300 }
    }
}
