import Tumbo.Ui

// Before driving: the robot rolls to the edge of the table and stops short of it. It fits the slide's strip, however
// low that is, and reaches a little above it.
Item {
    id: stage

    readonly property real unit: Math.min(Math.max(height, 60) * 1.4 + 10, 240)
    property real progress: 0

    anchors.fill: parent

    Panel {
        id: table
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: Look.margin; rightMargin: stage.unit * 1.2 }
        height: 24
        radius: 12
        color: Look.sun
    }
    Icon {
        name: "exclamation-triangle-fill"
        size: stage.unit * 0.6
        color: Look.coral
        anchors { left: table.right; leftMargin: Look.gap; bottom: table.bottom }
    }
    Robot {
        id: robot
        x: table.x + stage.progress * Math.max(table.width - width - Look.gap, 0)
        y: table.y - height + 8
        width: stage.unit * 0.83
        height: stage.unit
        mood: "curious"
        alive: true
    }
    SequentialAnimation on progress {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 1800; easing.type: Easing.OutCubic }
        PauseAnimation { duration: 800 }
        NumberAnimation { to: 0; duration: 1200; easing.type: Easing.InOutQuad }
    }
}
