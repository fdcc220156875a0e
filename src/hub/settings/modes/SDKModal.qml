import Tumbo.Ui
import Tumbo.Hub

SDKModal {
    lumEventDialogName: "sdk_view"
    disableSDKButton: turnOff
    hideScreenButton: hide
    showScreenButton: show
    sdkMessageOutput: output
    timeSinceLastMessageLabel: lastMessage
    connectionStatusLabel: status
    parentScreenElements: elements

    Rectangle { anchors.fill: parent; color: "black" }
    LegacyButton {
        id: show
        anchors { right: parent.right; bottom: parent.bottom; margins: Look.margin }
        text: "#settings.sdkPanel.showScreen"
        icon: "eye-fill"
        color: Look.night
        textColor: Look.softCream
    }
    ScreenFrame {
        id: elements
        title: "#settings.sdkPanel.title"
        leading: IconBadge { name: "code-slash"; size: Look.touch; color: Look.sky }

        RowLayout {
            spacing: Look.margin

            ColumnLayout {
                spacing: Look.smallGap
                Layout.preferredWidth: 1

                Picture { sprite: "art/robot-and-laptop.svg" }
                HeadingLabel { id: status; text: "#settings.sdkPanel.sdkNotConnected.text"; centered: true }
                CaptionLabel { id: lastMessage; centered: true; Layout.bottomMargin: Look.gap }
            }
            Panel {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1

                BodyLabel {
                    id: output
                    anchors { fill: parent; margins: Look.gap + Look.smallGap }
                    verticalAlignment: Text.AlignTop
                }
            }
        }
        ButtonRow {
            Layout.alignment: Qt.AlignRight

            LegacyButton { id: hide; text: "#settings.sdkPanel.hideScreen"; icon: "eye-slash-fill"; color: Look.mist }
            LegacyButton { id: turnOff; text: "#settings.sdkPanel.disable" }
        }
    }
}
