import Tumbo.Ui

// The phone on the left and the robot on the right. Its children go between them.
Item {
    default property alias between: gap.data
    readonly property alias robot: robot

    implicitWidth: 1240
    implicitHeight: 560
    Layout.alignment: Qt.AlignHCenter
    Layout.fillHeight: true

    data: [
        Picture {
            id: phone
            anchors { left: parent.left; leftMargin: 80; verticalCenter: parent.verticalCenter }
            width: 240
            height: 446
            name: "phone-wifi"
        },
        Halo {
            id: halo
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            Robot { id: robot; anchors { fill: parent; margins: Look.gap } alive: true }
        },
        Item { id: gap; anchors { left: phone.right; right: halo.left; top: parent.top; bottom: parent.bottom } }
    ]
}
