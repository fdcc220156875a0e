import Tumbo.Connect
import Tumbo.Ui

NeedsUnconnectedView {
    id: view
    lumEventDialogName: "needs_unconnected_view"
    connectButton: connect
    settingsButton: settings
    helpButton: help
    textLabel: message
    settingsModalPrefab { assetBundle: "basic_ui_prefabs"; assetDataName: "SettingsModal" }
    helpTipsModalPrefab: "ConnectionTipsModal.qml"

    ScreenFrame {
        title: "tumbo"
        titleLabel.fontSize: Look.hugeSize
        trailing: [
            IconButton { id: help; icon: "question-lg" },
            IconButton { id: settings; icon: "gear-fill" }
        ]
    }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: Look.gap }
        width: 1640
        height: 720

        TumboImage {
            id: halo
            width: height
            height: parent.height
            sprite: "art:controls/disc"
            color: Look.faded(Look.sky, 0.22)

            Picture {
                anchors { fill: parent; margins: Look.margin }
                name: "robot-on-charger"
                transformOrigin: Item.Bottom

                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    NumberAnimation { to: 1.02; duration: 1800; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 1800; easing.type: Easing.InOutSine }
                }
            }
        }
        ColumnLayout {
            anchors { left: halo.right; leftMargin: 2 * Look.margin; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Look.gap

            TitleLabel {
                text: view.gameLost ? "#start.gameLost.title" : "#start.title"
                fontSize: Look.hugeSize
                maxLines: view.gameLost ? 2 : 1
            }
            BodyLabel {
                id: message
                text: !view.gameLost ? "#start.text"
                    : view.sparksGivenBack > 0 ? "#start.gameLost.sparksBack" : "#start.gameLost.text"
                color: Look.softCream
            }
            PrimaryButton {
                id: connect
                Layout.topMargin: Look.gap
                Layout.preferredWidth: 560
                Layout.preferredHeight: 160
                text: "#start.connect"
                fontSize: Look.headingSize
                iconSprite: "art:props/wifi"
                alwaysShowGlintWhenEnabled: true
            }
        }
    }
}
