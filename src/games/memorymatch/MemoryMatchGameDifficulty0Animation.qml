import Tumbo.Ui

// Against the robot: both repeat the pattern in turn.
Item {
    anchors.fill: parent

    Row {
        anchors.centerIn: parent
        scale: Math.min(1, parent.height / implicitHeight, parent.width / implicitWidth)
        spacing: Look.gap

        IconBadge { name: "person-fill"; color: Look.sky; iconColor: Look.ink; size: 150; anchors.verticalCenter: parent.verticalCenter }
        PatternExample { anchors.verticalCenter: parent.verticalCenter }
        Robot { mood: "happy"; alive: true; width: 150; height: 180; anchors.verticalCenter: parent.verticalCenter }
    }
}
