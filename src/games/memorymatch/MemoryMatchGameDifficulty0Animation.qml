import Tumbo.Ui

// Against the robot: both repeat the pattern in turn.
Item {
    id: stage

    readonly property real size: Math.min(height * 0.8, width / 6)

    anchors.fill: parent

    Row {
        anchors.centerIn: parent
        spacing: stage.size / 3

        IconBadge { name: "person-fill"; color: Look.sky; iconColor: Look.ink; size: stage.size; anchors.verticalCenter: parent.verticalCenter }
        PatternExample { cubeSize: stage.size; anchors.verticalCenter: parent.verticalCenter }
        Robot { mood: "happy"; alive: true; width: stage.size; height: stage.size * 1.2; anchors.verticalCenter: parent.verticalCenter }
    }
}
