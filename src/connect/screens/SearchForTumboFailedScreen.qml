import Tumbo.Connect
import Tumbo.Ui

SearchForTumboFailedScreen {
    component Instruction: ListRow { textLabel.maxLines: 2; Layout.fillHeight: true; Layout.maximumHeight: 200 }
    component Fact: CaptionLabel { maxLines: 1; Layout.fillWidth: false }

    anchors.fill: parent
    showMeButton: showMe
    getATumboButton: getOne
    lastTumboLabel: serial
    deviceIdLabel: deviceId
    appVerLabel: version
    wifiAnimationsAnchor: stage
    wifiInstructionsModalPrefabData { assetBundle: "wifi_instructions_prefabs"; assetDataName: "WifiInstructionsModal" }
    wifiAnimationsPrefabData { assetBundle: "platform_specific_start_view_sprites"; assetDataName: "WifiAnimation" }

    // On the robot's network it is gone again within a frame, which must not show as a flash.
    NumberAnimation on opacity { from: 0; to: 1; duration: Look.springy; easing.type: Easing.InQuad }

    PointerArea { anchors.fill: parent }
    ScreenFrame {
        title: "#connect.notFound.title"

        RowLayout {
            spacing: Look.margin

            ColumnLayout {
                spacing: Look.gap - 8

                Instruction { icon: "lightning-charge-fill"; iconColor: Look.sun; text: "#connect.notFound.charger" }
                Instruction { icon: "wifi"; iconColor: Look.sky; text: "#connect.notFound.join" }
                Instruction { icon: "arrow-return-left"; iconColor: Look.mint; text: "#connect.notFound.comeBack" }
                ButtonRow {
                    Layout.alignment: Qt.AlignLeft
                    Layout.topMargin: Look.smallGap

                    PrimaryButton { id: showMe; text: "#connect.notFound.showMe" }
                    SecondaryButton { id: getOne; text: "#connect.notFound.getATumbo" }
                }
            }
            Item { id: stage; Layout.preferredWidth: 720; Layout.fillHeight: true }
        }
        RowLayout {
            spacing: Look.margin
            Layout.fillHeight: false

            Fact { id: version; text: "#connect.notFound.appVersion" }
            Fact { id: serial }
            Fact { id: deviceId }
        }
    }
}
