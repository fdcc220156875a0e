import Tumbo.Ui

// Alone: the pattern grows with every right answer.
Item {
    id: stage

    readonly property real size: Math.min(height * 0.8, width / 5)

    anchors.fill: parent

    Row {
        anchors.centerIn: parent
        spacing: stage.size / 3

        IconBadge { name: "person-fill"; color: Look.sky; iconColor: Look.ink; size: stage.size; anchors.verticalCenter: parent.verticalCenter }
        PatternExample { pattern: [2, 2, 0]; cubeSize: stage.size; anchors.verticalCenter: parent.verticalCenter }
    }
}
