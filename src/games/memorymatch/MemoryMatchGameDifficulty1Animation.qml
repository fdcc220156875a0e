import Tumbo.Ui

// Alone: the pattern grows with every right answer.
Item {
    anchors.fill: parent

    Row {
        anchors.centerIn: parent
        scale: Math.min(1, parent.height / implicitHeight, parent.width / implicitWidth)
        spacing: Look.gap

        IconBadge { name: "person-fill"; color: Look.sky; iconColor: Look.ink; size: 150; anchors.verticalCenter: parent.verticalCenter }
        PatternExample { pattern: [2, 2, 0]; anchors.verticalCenter: parent.verticalCenter }
    }
}
