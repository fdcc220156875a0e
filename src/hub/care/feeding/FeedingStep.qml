import Tumbo.Ui

// One numbered step of the feeding instructions. Its children are its picture.
Panel {
    id: step

    default property alias picture: stage.data
    property alias text: label.text
    property bool isCurrent: false
    readonly property alias numberLabel: number

    color: isCurrent ? Qt.lighter(Look.sun, 1.35) : Look.mist
    Layout.fillWidth: true
    Layout.fillHeight: true

    Behavior on color { ColorAnimation { duration: Look.springy } }

    Item { id: stage; anchors.horizontalCenter: parent.horizontalCenter; y: Look.smallGap; width: 440; height: 330 }
    Panel {
        x: 24
        y: 24
        width: 84
        height: 84
        radius: Look.round
        color: step.isCurrent ? Look.ink : Look.cream
        scale: step.isCurrent ? 1.15 : 1

        Behavior on scale { NumberAnimation { duration: Look.springy; easing.type: Easing.OutBack } }

        HeadingLabel { id: number; anchors.fill: parent; centered: true; color: step.isCurrent ? Look.cream : Look.ink }
    }
    BodyLabel {
        id: label
        anchors { left: parent.left; right: parent.right; top: stage.bottom; bottom: parent.bottom; margins: 24; topMargin: 0; bottomMargin: 12 }
        centered: true
        bold: true
    }
}
