import Tumbo.Ui
import Tumbo.Hub

// The pill that says what the robot is doing, with a sign of whether it is still connected.
Panel {
    id: line

    height: 88
    radius: Look.round
    color: Look.veil

    BehaviorDisplay {
        behaviorLabel: label
        connectedIcon: connected
        disconnectedIcon: disconnected
    }
    Icon { id: connected; objectName: "behavior_connected"; x: 30; anchors.verticalCenter: parent.verticalCenter; size: 48; name: "wifi"; color: Look.mint }
    Icon { id: disconnected; x: 30; anchors.verticalCenter: parent.verticalCenter; size: 48; name: "wifi-off"; color: Look.coral; visible: false }
    BodyLabel {
        id: label
        objectName: "behavior_label"
        anchors { fill: parent; leftMargin: 100; rightMargin: 36 }
        centered: true
        verticalAlignment: Text.AlignVCenter
        maxLines: 1
    }
}
