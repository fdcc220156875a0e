import Tumbo.Ui
import Tumbo.Tabletop

Tabletop {
    id: tabletop

    Surface.dark: true

    Rectangle { anchors.fill: parent; color: Look.ink }
    Loader {
        anchors { fill: parent; margins: Look.smallGap }
        active: tabletop.ready

        sourceComponent: ColumnLayout {
            id: column

            // A tall panel (a phone of 4:3) has room for a row of the robot's words under the robot, across the
            // whole panel, where they can be read at the size of the buttons' words.
            readonly property bool wordsBelow: tabletop.height >= 1300

            spacing: Look.smallGap

            // Small enough that the three rows of buttons fit below the table on a 16:9 screen. Its height is fixed,
            // so that the table and the buttons below never move while the robot's words come and go.
            RowLayout {
                spacing: Look.smallGap
                Layout.fillHeight: false
                Layout.preferredHeight: 168
                Layout.maximumHeight: 168

                Robot {
                    readonly property var moods: ({ sleepy: "tired" })

                    objectName: "tabletop_drawn_robot"

                    mood: moods[tabletop.expression] ?? tabletop.expression
                    lift: tabletop.liftShare
                    headTilt: -tabletop.headDegrees / 3
                    Layout.preferredWidth: 140
                    Layout.preferredHeight: 168

                    Panel { anchors.fill: parent; z: -1; radius: Look.smallRadius; color: Look.dusk }
                    // The headlight, while the app has it on.
                    Panel {
                        objectName: "tabletop_headlight"
                        visible: tabletop.headlight
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 6 }
                        width: 60
                        height: 24
                        radius: 12
                        color: Look.sun
                    }
                    // What the app drew on the robot's face, while it shows.
                    Image {
                        objectName: "tabletop_face_picture"
                        source: tabletop.facePicture
                        visible: tabletop.facePicture !== ""
                        smooth: false
                        z: 10
                        width: parent.width * 0.7
                        height: width / 2
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: parent.height * 0.2 }
                    }
                }
                // The bubble keeps its place and size, and its text shrinks to fit it.
                Item {
                    id: wordsBeside
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1

                    CaptionLabel {
                        objectName: "tabletop_caption"
                        parent: column.wordsBelow ? wordsUnder : wordsBeside
                        anchors.fill: parent
                        text: tabletop.caption
                        fontSize: 32
                        minimumFontSize: 16

                        // What the robot says stands in a speech bubble that points at it.
                        Panel {
                            visible: tabletop.speaking
                            anchors { fill: parent; margins: -Look.smallGap }
                            z: -1
                            radius: Look.smallRadius
                            color: Look.plum

                            Icon {
                                visible: !column.wordsBelow
                                name: "caret-left-fill"
                                color: Look.plum
                                size: 48
                                anchors { right: parent.left; rightMargin: -14; verticalCenter: parent.verticalCenter }
                            }
                            Icon {
                                visible: column.wordsBelow
                                name: "caret-up-fill"
                                color: Look.plum
                                size: 48
                                anchors { bottom: parent.top; bottomMargin: -14; left: parent.left; leftMargin: 70 - width / 2 }
                            }
                        }
                    }
                }
                TiltPad {
                    table: tabletop
                    Layout.fillWidth: false
                    Layout.preferredWidth: 130
                    Layout.preferredHeight: 130
                }
            }
            Item {
                id: wordsUnder
                visible: column.wordsBelow
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.preferredHeight: 150
                Layout.topMargin: Look.smallGap
                Layout.leftMargin: Look.smallGap
                Layout.rightMargin: Look.smallGap
            }
            TableFromAbove {
                objectName: "tabletop_table"
                table: tabletop
                Layout.fillWidth: true
                Layout.preferredHeight: tabletop.width - 2 * Look.smallGap
            }
            GridLayout {
                id: buttons

                // The largest size, up to the usual one, at which the widest word or Japanese phrase of every label
                // fits its button.
                readonly property real labelSize: {
                    let size = 20
                    for (let i = 0; i < children.length; ++i) {
                        const button = children[i]
                        if (button.widestPhrase > 0 && button.labelWidth > 0)
                            size = Math.min(size, Math.floor((button.labelWidth - 2) / button.widestPhrase))
                    }
                    return Math.max(size, 8)
                }

                columns: 4
                rowSpacing: Look.smallGap
                columnSpacing: Look.smallGap / 2
                Layout.fillHeight: false

                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_shake"
                    icon: "phone-vibrate-fill"
                    text: "#tabletop.shakeCube"
                    color: Look.sun
                    onClicked: tabletop.shakeCube()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_turn"
                    icon: "arrow-clockwise"
                    text: "#tabletop.turnCube"
                    color: Look.sun
                    onClicked: tabletop.turnCube()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_lift"
                    icon: tabletop.robotLifted ? "arrow-down-circle-fill" : "arrow-up-circle-fill"
                    text: tabletop.robotLifted ? "#tabletop.putRobotDown" : "#tabletop.liftRobot"
                    onClicked: tabletop.toggleLifted()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_charger"
                    icon: tabletop.robotOnCharger ? "box-arrow-right" : "plug-fill"
                    text: tabletop.robotOnCharger ? "#tabletop.takeOffCharger" : "#tabletop.putOnCharger"
                    onClicked: tabletop.toggleCharger()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_face"
                    // Beside two faces, it offers one alone.
                    readonly property bool hides: tabletop.faceShown && !tabletop.severalFacesShown
                    icon: hides ? "eye-slash-fill" : "emoji-smile-fill"
                    text: hides ? "#tabletop.hideFace" : "#tabletop.showFace"
                    onClicked: tabletop.toggleFace()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_faces"
                    icon: tabletop.severalFacesShown ? "eye-slash-fill" : "people-fill"
                    text: tabletop.severalFacesShown ? "#tabletop.hideFaces" : "#tabletop.showTwoFaces"
                    onClicked: tabletop.toggleSeveralFaces()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_wifi"
                    icon: "wifi-off"
                    text: "#tabletop.dropWifi"
                    color: Look.lilac
                    onClicked: tabletop.dropWifi()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_star_level"
                    icon: "star-fill"
                    text: "#tabletop.completeStarLevel"
                    color: Look.sun
                    onClicked: tabletop.completeStarLevel()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_import"
                    icon: "file-earmark-arrow-down-fill"
                    text: "#tabletop.importProject"
                    color: Look.sun
                    onClicked: picker.item.open()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_background"
                    icon: tabletop.appInBackground ? "play-fill" : "house-fill"
                    text: tabletop.appInBackground ? "#tabletop.returnToApp" : "#tabletop.leaveApp"
                    color: tabletop.appInBackground ? Look.coral : Look.lilac
                    onClicked: tabletop.toggleBackground()
                }
                HandButton {
                    fontSize: buttons.labelSize
                    objectName: "tabletop_ask_game"
                    icon: "controller"
                    text: "#tabletop.askForGame"
                    color: Look.mint
                    onClicked: tabletop.askForGame()
                }
                // While a trick waits for the child's hand, what the hand would do.
                HandButton {
                    fontSize: buttons.labelSize
                    readonly property var gestures: [{ icon: "hand-index-thumb-fill", text: "" },
                                                     { icon: "hand-index-thumb-fill", text: "#tabletop.bumpLift" },
                                                     { icon: "hand-index-fill", text: "#tabletop.wiggleFingers" }]

                    objectName: "tabletop_gesture"
                    enabled: tabletop.awaitedGesture !== 0
                    opacity: enabled ? 1 : 0
                    icon: gestures[tabletop.awaitedGesture].icon
                    text: gestures[tabletop.awaitedGesture].text
                    color: Look.coral
                    onClicked: tabletop.makeGesture()
                }
            }
        }
    }

    Loader {
        id: picker
        anchors { fill: parent; margins: Look.smallGap }
        active: tabletop.ready

        sourceComponent: ProjectPicker {
            table: tabletop
            onPicked: (file) => tabletop.importProject(file)
        }
    }
}
