import Tumbo.Ui

// A finger picks the robot's network from a phone's list, over and over, and the robot is glad.
Item {
    id: scene

    property bool joined: false

    component Network: Panel {
        width: parent.width
        height: 88
        radius: Look.smallRadius
        Icon { x: 18; anchors.verticalCenter: parent.verticalCenter; size: 44; sprite: "art:props/wifi"; color: Look.softInk }
    }
    component OtherNetwork: Network {
        property alias length: name.width
        Panel { id: name; x: 78; anchors.verticalCenter: parent.verticalCenter; height: 18; color: Look.stone }
    }

    anchors.centerIn: parent
    width: 720
    height: 720

    TumboImage {
        width: 388
        height: 720
        sprite: "art:props/phone"
        Surface.dark: false

        Icon { anchors.horizontalCenter: parent.horizontalCenter; y: 100; size: 160; sprite: "art:props/wifi"; color: Look.sky }
        Column {
            x: 44
            y: 290
            width: 300
            spacing: Look.smallGap

            OtherNetwork { length: 170 }
            Network {
                color: scene.joined ? Look.mint : Look.mist

                CaptionLabel {
                    anchors { fill: parent; leftMargin: 74; rightMargin: 52 }
                    text: "#connect.notFound.networkName"
                    color: Look.ink
                    bold: true
                    maxLines: 1
                }
                Icon {
                    anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                    visible: scene.joined
                    size: 36
                    sprite: "art:controls/check"
                }
            }
            OtherNetwork { length: 130 }
        }
        Icon { id: finger; x: 190; y: 560; size: 130; name: "hand-index-thumb-fill"; color: Look.sun }
    }
    Robot {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 320
        height: 384
        mood: scene.joined ? "happy" : "curious"
        lift: scene.joined ? 1 : 0
    }

    SequentialAnimation {
        running: scene.visible
        loops: Animation.Infinite

        PauseAnimation { duration: 500 }
        NumberAnimation { target: finger; property: "y"; to: 452; duration: 600; easing.type: Easing.InOutQuad }
        NumberAnimation { target: finger; property: "scale"; to: 0.8; duration: Look.quick }
        PropertyAction { target: scene; property: "joined"; value: true }
        NumberAnimation { target: finger; property: "scale"; to: 1; duration: Look.quick }
        NumberAnimation { target: finger; property: "y"; to: 560; duration: 600; easing.type: Easing.InOutQuad }
        PauseAnimation { duration: 1500 }
        PropertyAction { target: scene; property: "joined"; value: false }
    }
}
