import Tumbo.Ui
import Tumbo.Games

// How to drive: steer by tilting, set the speed, and have the robot handle what it sees. Each page shows its move.
DroneModeHowToPlayModal {
    id: modal

    lumEventDialogName: "drone_mode_how_to_play_modal"
    dimBackground: true
    closeDialogOnTapOutside: false
    optionalCloseDialogTumboButton: close
    howToPlaySlideAnimators: [steer.animator, drive.animator, handle.animator]
    slideIndexToAlwaysAnimate: 0
    previousSlideButton: previous
    nextSlideButton: next
    // On an iPhone X the drive slide's track and robot make room for the notch at the left.
    iPhoneXPositioningToMoveList: [drive.stageArea]

    PointerArea {
        anchors.centerIn: parent
        width: 1500
        height: Math.min(parent.height - 2 * Look.gap, 960)
        Surface.dark: false

        Card { anchors.fill: parent }
        TitleLabel {
            id: title
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Look.margin }
            height: Look.titleSize * 1.4
            centered: true
            maxLines: 1
            text: "#droneMode.howToPlay.title"
        }
        Item {
            id: pages
            anchors { left: parent.left; right: parent.right; top: title.bottom; bottom: buttons.top; margins: Look.margin }

            HowToPlaySlide {
                id: steer
                anchors.fill: parent
                text: "#droneMode.howToPlay.steer"
                stage: Item {
                    readonly property Animation motion: SequentialAnimation {
                        loops: Animation.Infinite
                        ParallelAnimation {
                            NumberAnimation { target: phone; property: "rotation"; from: 0; to: 24; duration: 700; easing.type: Easing.InOutQuad }
                            NumberAnimation { target: steerRobot; property: "rotation"; from: 0; to: 30; duration: 700; easing.type: Easing.InOutQuad }
                        }
                        PauseAnimation { duration: 300 }
                        ParallelAnimation {
                            NumberAnimation { target: phone; property: "rotation"; to: -24; duration: 1000; easing.type: Easing.InOutQuad }
                            NumberAnimation { target: steerRobot; property: "rotation"; to: -30; duration: 1000; easing.type: Easing.InOutQuad }
                        }
                        PauseAnimation { duration: 300 }
                        ParallelAnimation {
                            NumberAnimation { target: phone; property: "rotation"; to: 0; duration: 600; easing.type: Easing.InOutQuad }
                            NumberAnimation { target: steerRobot; property: "rotation"; to: 0; duration: 600; easing.type: Easing.InOutQuad }
                        }
                    }

                    Row {
                        anchors.centerIn: parent
                        spacing: 160
                        Item {
                            width: 260
                            height: 400
                            TumboImage { id: phone; anchors.centerIn: parent; width: 320; height: 180; radius: Look.smallRadius; solid: true; color: Look.ink
                                TumboImage { anchors { fill: parent; margins: 16 } radius: Look.smallRadius - 8; solid: true; color: Look.sky } }
                        }
                        Robot { id: steerRobot; width: 330; height: 400; mood: "happy" }
                    }
                }
            }
            HowToPlaySlide {
                id: drive
                anchors.fill: parent
                visible: false
                text: "#droneMode.howToPlay.drive"
                stage: Item {
                    readonly property Animation motion: SequentialAnimation {
                        loops: Animation.Infinite
                        ParallelAnimation {
                            NumberAnimation { target: knob; property: "share"; from: 0.4; to: 0.9; duration: 900; easing.type: Easing.InOutQuad }
                            NumberAnimation { target: driveRobot; property: "x"; from: 260; to: 560; duration: 900; easing.type: Easing.InOutQuad }
                        }
                        PauseAnimation { duration: 300 }
                        ParallelAnimation {
                            NumberAnimation { target: knob; property: "share"; to: 0.1; duration: 900; easing.type: Easing.InOutQuad }
                            NumberAnimation { target: driveRobot; property: "x"; to: 260; duration: 900; easing.type: Easing.InOutQuad }
                        }
                        NumberAnimation { target: knob; property: "share"; to: 0.4; duration: 400; easing.type: Easing.OutBack }
                    }

                    Panel {
                        id: track
                        x: 40
                        anchors.verticalCenter: parent.verticalCenter
                        width: 120
                        height: 420
                        radius: Look.round
                        color: Look.ink
                        TumboImage {
                            id: knob
                            property real share: 0.4
                            x: (parent.width - width) / 2
                            y: (1 - share) * (parent.height - height)
                            width: 96
                            height: 104
                            sprite: "art/handle-day.svg"
                        }
                    }
                    Item {
                        id: driveLane
                        x: 0
                        width: parent.width
                        height: parent.height
                        Robot { id: driveRobot; x: 260; anchors.verticalCenter: parent.verticalCenter; width: 330; height: 400; mood: "curious" }
                    }
                }
            }
            HowToPlaySlide {
                id: handle
                anchors.fill: parent
                visible: false
                text: "#droneMode.howToPlay.cubes"
                stage: Item {
                    readonly property Animation motion: SequentialAnimation {
                        loops: Animation.Infinite
                        NumberAnimation { target: cubeRobot; property: "lift"; from: 0; to: 1; duration: 900; easing.type: Easing.InOutQuad }
                        PauseAnimation { duration: 400 }
                        NumberAnimation { target: cubeRobot; property: "lift"; to: 0; duration: 900; easing.type: Easing.InOutQuad }
                        PauseAnimation { duration: 300 }
                    }

                    Row {
                        anchors.centerIn: parent
                        spacing: Look.margin
                        Robot { id: cubeRobot; width: 330; height: 400; mood: "happy" }
                        Item {
                            width: 240
                            height: 400
                            Cube { anchors.centerIn: parent; width: 180; height: 180; color: Look.sky }
                            Icon { anchors.centerIn: parent; name: "bounding-box"; size: 250; color: Look.mint }
                        }
                        // The night-vision button as it looks by day, beside what it becomes.
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: Look.smallGap
                            IconBadge { name: "brightness-high-fill"; color: Look.sun; size: 140 }
                            IconBadge { name: "moon-stars-fill"; color: "#7CFF9E"; size: 140 }
                        }
                    }
                }
            }
        }
        Row {
            id: buttons
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Look.margin }
            spacing: Look.gap

            SecondaryButton { id: previous; text: "#button.back"; width: 360 }
            PrimaryButton { id: next; text: "#button.next"; width: 360 }
        }
        CloseButton { id: close; anchors { right: parent.right; top: parent.top; margins: Look.gap } }
    }
}
