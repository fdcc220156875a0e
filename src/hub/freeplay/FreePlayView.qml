import Tumbo.Ui
import Tumbo.Games
import Tumbo.Hub

// Free time: what the robot sees on the left, what it is doing on the right, and a tip below.
FreePlayView {
    lumEventDialogName: "free_play_view"
    backButton: back
    testButton: test
    cameraFeed: camera
    daytimeColors: day
    feedContentTray: tray
    feedTextLineAsset: "FreePlayFeedLine.qml"
    feedRuleAsset: "FreePlayFeedRule.qml"
    tipTransform: tip
    tipIcon: tipIcon
    tipText: tipLabel
    iconTumboFace: "art/icon-face.svg"
    iconCube: "art/icon-cube.svg"
    iconLightBulb: "art/icon-bulb.svg"
    iconMusicNote: "art/icon-note.svg"
    iconPounce: "art/icon-pounce.svg"

    DroneModeColorSet {
        id: day
        // The picture is light above and brown below: a pale frame would vanish on its wall.
        unfocusedReticleFillColor: "#2E45B3FF"
        unfocusedReticleStrokeColor: Look.sky
        focusedReticleFillColor: "#4D35D0A0"
        focusedReticleStrokeColor: Look.mint
        topCameraColor: "white"
        bottomCameraColor: "white"
        topGradientColor: "#4023204A"
        bottomGradientColor: "#0023204A"
    }

    ScreenFrame {
        title: "#freeplay.title"
        leading: BackButton { id: back }
        trailing: SecondaryButton { id: test; text: "#freeplay.test" }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Look.gap

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: screen
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height * 4 / 3)
                    height: width * 3 / 4

                    DroneCameraView { id: camera }
                }
            }
            Card {
                Layout.preferredWidth: 860
                Layout.fillHeight: true
                Surface.dark: false

                // Lines are placed from its top edge down.
                Item {
                    id: tray
                    anchors { fill: parent; margins: Look.gap }
                    transformOrigin: Item.Top
                    clip: true
                }
            }
        }
        Item {
            id: tip
            Layout.fillWidth: true
            Layout.preferredHeight: 150

            Panel {
                anchors.fill: parent
                radius: Look.radius
                color: Look.plum
            }
            TumboImage {
                id: tipIcon
                anchors { left: parent.left; leftMargin: Look.gap; verticalCenter: parent.verticalCenter }
                width: 96
                height: 96
                sprite: "art/icon-bulb.svg"
                color: Look.sun
            }
            TumboText {
                id: tipLabel
                anchors { left: tipIcon.right; right: parent.right; leftMargin: Look.gap; rightMargin: Look.gap; verticalCenter: parent.verticalCenter }
                height: parent.height - Look.smallGap
                fontSize: Look.bodySize
                color: Look.cream
                maxLines: 2
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
}
