import Tumbo.Ui

// While the robot drives to its cube, and then as it taps it.
Card {
    property bool tapping: false

    anchors.fill: parent
    Surface.dark: false

    Robot {
        id: robot
        anchors { left: parent.left; leftMargin: Look.margin; verticalCenter: parent.verticalCenter }
        width: 190
        height: 228
        mood: "curious"
        alive: true
    }
    HeadingLabel {
        anchors { left: robot.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: Look.margin }
        verticalAlignment: Text.AlignVCenter
        text: parent.tapping ? "#speedTap.tumboTaps" : "#speedTap.waitForTumbo"
        maxLines: 3
    }
}
